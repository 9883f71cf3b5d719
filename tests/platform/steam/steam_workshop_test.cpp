#include "engine/files/FileTestSupport.h"
#include "platform/steam/SteamApi.h"
#include "platform/steam/SteamLocalItems.h"
#include "platform/steam/WorkshopStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::steam::WorkshopItem;
using platform::steam::WorkshopItemList;
using workshoptest::Item;
using workshoptest::kOtherUser;

// Records what the Workshop's call results and notifications receive.
struct WorkshopListener {
    template <class Record>
    struct Got {
        int calls = 0;
        bool failed = false;
        Record record{};
    };
    void OnPublished(RemoteStorageEnumerateUserPublishedFilesResult_t* r, bool failed) { Take(published, r, failed); }
    void OnSubscribed(RemoteStorageEnumerateUserSubscribedFilesResult_t* r, bool failed)
    {
        Take(subscribed, r, failed);
    }
    void OnDetails(RemoteStorageGetPublishedFileDetailsResult_t* r, bool failed) { Take(details, r, failed); }
    void OnDownloaded(RemoteStorageDownloadUGCResult_t* r, bool failed) { Take(downloaded, r, failed); }
    void OnItemSubscribed(RemoteStoragePublishedFileSubscribed_t* r) { added.push_back(r->m_nPublishedFileId); }
    void OnItemUnsubscribed(RemoteStoragePublishedFileUnsubscribed_t* r) { dropped.push_back(r->m_nPublishedFileId); }
    void OnPersona(PersonaStateChange_t* r) { personas.push_back(r->m_ulSteamID); }

    template <class Record>
    static void Take(Got<Record>& got, Record* r, bool failed)
    {
        ++got.calls;
        got.failed = failed;
        got.record = *r;
    }

    Got<RemoteStorageEnumerateUserPublishedFilesResult_t> published;
    Got<RemoteStorageEnumerateUserSubscribedFilesResult_t> subscribed;
    Got<RemoteStorageGetPublishedFileDetailsResult_t> details;
    Got<RemoteStorageDownloadUGCResult_t> downloaded;
    std::vector<uint64_t> added, dropped, personas;

    CCallResult<WorkshopListener, RemoteStorageEnumerateUserPublishedFilesResult_t> publishedResult;
    CCallResult<WorkshopListener, RemoteStorageEnumerateUserSubscribedFilesResult_t> subscribedResult;
    CCallResult<WorkshopListener, RemoteStorageGetPublishedFileDetailsResult_t> detailsResult;
    CCallResult<WorkshopListener, RemoteStorageDownloadUGCResult_t> downloadResult;
};

class SteamWorkshopStandInTest : public ::testing::Test {
protected:
    void TearDown() override { SteamAPI_Shutdown(); }

    template <class Record>
    std::vector<uint64_t> Ids(const Record& page)
    {
        return std::vector<uint64_t>(page.m_rgPublishedFileId, page.m_rgPublishedFileId + page.m_nResultsReturned);
    }
    void Published(uint32_t start)
    {
        listener_.publishedResult.Set(SteamRemoteStorage()->EnumerateUserPublishedFiles(start), &listener_,
                                      &WorkshopListener::OnPublished);
        SteamAPI_RunCallbacks();
    }
    void Subscribed(uint32_t start)
    {
        listener_.subscribedResult.Set(SteamRemoteStorage()->EnumerateUserSubscribedFiles(start), &listener_,
                                       &WorkshopListener::OnSubscribed);
        SteamAPI_RunCallbacks();
    }
    void Details(uint64_t id)
    {
        listener_.detailsResult.Set(SteamRemoteStorage()->GetPublishedFileDetails(id, 0xFFFFFFFFu), &listener_,
                                    &WorkshopListener::OnDetails);
        SteamAPI_RunCallbacks();
    }
    void Download(uint64_t file)
    {
        listener_.downloadResult.Set(SteamRemoteStorage()->UGCDownload(file, 0), &listener_,
                                     &WorkshopListener::OnDownloaded);
        SteamAPI_RunCallbacks();
    }

    filetest::TempFolder documents_;
    filetest::EnvOverride documentsVariable_{"XDG_DOCUMENTS_DIR", documents_.Path()};
    filetest::EnvOverride steamVariable_{"QWV2_STEAM", std::nullopt};
    filetest::EnvOverride callsVariable_{"QWV2_STEAM_CALLS", std::nullopt};
    WorkshopListener listener_;
};

TEST_F(SteamWorkshopStandInTest, ItemListsComeInPagesOfFiftyAndOnlyInTheCallbackRun)
{
    std::vector<Item> items;
    std::vector<uint64_t> own, subscribed;
    for (uint64_t id = 1; id <= 60; ++id) {
        items.push_back({id, kLocalSteamUser, id % 2 == 0, id});
        own.push_back(id);
        if (id % 2 == 0) subscribed.push_back(id);
    }
    items.push_back({61, kOtherUser, true, 61});
    subscribed.push_back(61);
    workshoptest::WriteItems(documents_, items);
    ASSERT_TRUE(SteamAPI_Init());

    listener_.publishedResult.Set(SteamRemoteStorage()->EnumerateUserPublishedFiles(0), &listener_,
                                  &WorkshopListener::OnPublished);
    EXPECT_EQ(listener_.published.calls, 0) << "no result before the callback run";
    SteamAPI_RunCallbacks();
    ASSERT_EQ(listener_.published.calls, 1);
    EXPECT_FALSE(listener_.published.failed);
    EXPECT_EQ(listener_.published.record.m_eResult, k_EResultOK);
    EXPECT_EQ(listener_.published.record.m_nTotalResultCount, 60);
    EXPECT_EQ(Ids(listener_.published.record), std::vector<uint64_t>(own.begin(), own.begin() + 50));
    Published(50);
    EXPECT_EQ(Ids(listener_.published.record), std::vector<uint64_t>(own.begin() + 50, own.end()));
    Published(60);
    EXPECT_EQ(listener_.published.record.m_nResultsReturned, 0);
    EXPECT_EQ(listener_.published.record.m_nTotalResultCount, 60);

    Subscribed(0);
    EXPECT_EQ(listener_.subscribed.record.m_nTotalResultCount, 31);
    EXPECT_EQ(Ids(listener_.subscribed.record), subscribed) << "another user's item is subscribed to, not published";
}

TEST_F(SteamWorkshopStandInTest, DetailsNameTheOwnerAndTheContentThatDownloadsAndReads)
{
    workshoptest::WriteItems(documents_, {{7, kOtherUser, true, 70}, {8, kLocalSteamUser, false, 80}});
    workshoptest::WriteContent(documents_, 70, "content of seven");
    ASSERT_TRUE(SteamAPI_Init());

    Details(7);
    ASSERT_EQ(listener_.details.calls, 1);
    EXPECT_EQ(listener_.details.record.m_eResult, k_EResultOK);
    EXPECT_EQ(listener_.details.record.m_nPublishedFileId, 7u);
    EXPECT_EQ(listener_.details.record.m_ulSteamIDOwner, kOtherUser);
    EXPECT_EQ(listener_.details.record.m_hFile, 70u);
    EXPECT_EQ(listener_.details.record.m_nFileSize, 16);
    Details(9);
    EXPECT_EQ(listener_.details.record.m_eResult, k_EResultFileNotFound);
    EXPECT_EQ(listener_.details.record.m_nPublishedFileId, 9u);

    Download(70);
    ASSERT_EQ(listener_.downloaded.calls, 1);
    EXPECT_EQ(listener_.downloaded.record.m_eResult, k_EResultOK);
    EXPECT_EQ(listener_.downloaded.record.m_hFile, 70u);
    ASSERT_EQ(listener_.downloaded.record.m_nSizeInBytes, 16);
    char bytes[32] = {};
    EXPECT_EQ(SteamRemoteStorage()->UGCRead(70, bytes, 8, 0, k_EUGCRead_ContinueReadingUntilFinished), 8);
    EXPECT_EQ(SteamRemoteStorage()->UGCRead(70, bytes + 8, 20, 8, k_EUGCRead_ContinueReadingUntilFinished), 8);
    EXPECT_EQ(std::string(bytes), "content of seven");
    EXPECT_EQ(SteamRemoteStorage()->UGCRead(70, bytes, 8, 0, k_EUGCRead_ContinueReadingUntilFinished), 0)
        << "the content is gone once read to its end";

    // An item whose content file does not read is named; one whose content
    // file is missing, and a handle no item has, fail without a word.
    testing::internal::CaptureStderr();
    Download(80);
    EXPECT_EQ(listener_.downloaded.record.m_eResult, k_EResultFileNotFound);
    Download(99);
    EXPECT_EQ(listener_.downloaded.record.m_eResult, k_EResultFileNotFound);
    EXPECT_EQ(SteamRemoteStorage()->UGCRead(80, bytes, 8, 0, k_EUGCRead_Close), 0);
    filetest::MakeDirectory(documents_ / "My Games/Steam/workshop/80.ugc");
    Download(80);
    EXPECT_EQ(listener_.downloaded.record.m_eResult, k_EResultLimitExceeded);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "qwv2: the Steam Workshop content \"Steam/workshop/80.ugc\" is damaged: its download fails; it is left "
              "as it is\n");
}

TEST_F(SteamWorkshopStandInTest, SubscriptionsChangedInTheListAreNotifiedAtTheNextRun)
{
    workshoptest::WriteItems(documents_, {{1, kOtherUser, true, 1}, {2, kOtherUser, false, 2}});
    ASSERT_TRUE(SteamAPI_Init());
    CCallback<WorkshopListener, RemoteStoragePublishedFileSubscribed_t> added(&listener_,
                                                                              &WorkshopListener::OnItemSubscribed);
    CCallback<WorkshopListener, RemoteStoragePublishedFileUnsubscribed_t> dropped(
        &listener_, &WorkshopListener::OnItemUnsubscribed);

    SteamAPI_RunCallbacks();
    EXPECT_TRUE(listener_.added.empty() && listener_.dropped.empty()) << "the list as it was at start-up";

    workshoptest::WriteItems(documents_,
                             {{1, kOtherUser, false, 1}, {2, kOtherUser, true, 2}, {3, kOtherUser, true, 3}});
    EXPECT_TRUE(listener_.added.empty()) << "nothing outside the callback run";
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener_.added, (std::vector<uint64_t>{2, 3}));
    EXPECT_EQ(listener_.dropped, (std::vector<uint64_t>{1}));
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener_.added.size(), 2u) << "each change is notified once";

    // A damaged list is no change; an item gone from the list is dropped.
    workshoptest::WriteListText(documents_, "2 x 1 2\n");
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener_.dropped.size(), 1u);
    workshoptest::WriteItems(documents_, {{3, kOtherUser, true, 3}});
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener_.dropped, (std::vector<uint64_t>{1, 2}));

    // An unregistered callback hears nothing more.
    added.Unregister();
    workshoptest::WriteItems(documents_, {{3, kOtherUser, true, 3}, {4, kOtherUser, true, 4}});
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener_.added, (std::vector<uint64_t>{2, 3}));
}

TEST_F(SteamWorkshopStandInTest, ADamagedListFailsTheCallsInsteadOfListingNothing)
{
    workshoptest::WriteListText(documents_, "1 76561197960265729 1 1\nnot an item\n");
    ASSERT_TRUE(SteamAPI_Init());
    Published(0);
    EXPECT_FALSE(listener_.published.failed);
    EXPECT_EQ(listener_.published.record.m_eResult, k_EResultFail);
    Subscribed(0);
    EXPECT_EQ(listener_.subscribed.record.m_eResult, k_EResultFail);
    Details(1);
    EXPECT_EQ(listener_.details.record.m_eResult, k_EResultFail);

    // A missing list is a user with no items.
    std::remove((documents_ / "My Games/Steam/workshop.txt").c_str());
    Published(0);
    EXPECT_EQ(listener_.published.record.m_eResult, k_EResultOK);
    EXPECT_EQ(listener_.published.record.m_nTotalResultCount, 0);
}

TEST_F(SteamWorkshopStandInTest, TheSwitchMakesWorkshopCallsFailOrBeRefused)
{
    workshoptest::WriteItems(documents_, {{7, kOtherUser, true, 70}});
    workshoptest::WriteContent(documents_, 70, "seven");
    ASSERT_TRUE(SteamAPI_Init());
    CCallback<WorkshopListener, PersonaStateChange_t> persona(&listener_, &WorkshopListener::OnPersona);
    {
        filetest::EnvOverride fail("QWV2_STEAM_CALLS", std::string("fail"));
        Published(0);
        EXPECT_TRUE(listener_.published.failed);
        Subscribed(0);
        EXPECT_TRUE(listener_.subscribed.failed);
        Details(7);
        EXPECT_TRUE(listener_.details.failed);
        Download(70);
        EXPECT_TRUE(listener_.downloaded.failed);
        char byte = 0;
        EXPECT_EQ(SteamRemoteStorage()->UGCRead(70, &byte, 1, 0, k_EUGCRead_Close), 0) << "nothing was downloaded";
    }
    {
        filetest::EnvOverride refuse("QWV2_STEAM_CALLS", std::string("refuse"));
        EXPECT_EQ(SteamRemoteStorage()->EnumerateUserPublishedFiles(0), k_uAPICallInvalid);
        EXPECT_EQ(SteamRemoteStorage()->EnumerateUserSubscribedFiles(0), k_uAPICallInvalid);
        EXPECT_EQ(SteamRemoteStorage()->GetPublishedFileDetails(7, 0), k_uAPICallInvalid);
        EXPECT_EQ(SteamRemoteStorage()->UGCDownload(70, 0), k_uAPICallInvalid);
        EXPECT_FALSE(SteamFriends()->RequestUserInformation(CSteamID(kOtherUser), true));
    }
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(listener_.personas.empty());

    // Working calls again; the user asked for is announced in the next run.
    EXPECT_EQ(SteamUser()->GetSteamID(), CSteamID(kLocalSteamUser));
    EXPECT_EQ(SteamUser()->GetSteamID().GetAccountID(), 1u);
    EXPECT_TRUE(SteamFriends()->RequestUserInformation(CSteamID(kOtherUser), true));
    EXPECT_TRUE(listener_.personas.empty());
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener_.personas, (std::vector<uint64_t>{kOtherUser}));
    Download(70);
    EXPECT_FALSE(listener_.downloaded.failed);
    EXPECT_EQ(listener_.downloaded.record.m_nSizeInBytes, 5);
}

TEST(SteamWorkshopItemListTest, ReadsItemsAndRefusesDamagedLists)
{
    WorkshopItemList list;
    ASSERT_TRUE(list.Parse("# a comment\n\n  12 76561197960265729 1 5\r\n# items: 9\n13\t99 0 6\n# items: 2\r\n"));
    WorkshopItemList none;
    EXPECT_TRUE(none.Parse("# id owner subscribed file\n# items: 0\n")) << "a list of no items says so";
    EXPECT_TRUE(none.items.empty());
    EXPECT_EQ(list.items, (std::vector<WorkshopItem>{{12, kLocalSteamUser, true, 5}, {13, 99, false, 6}}));
    EXPECT_EQ(list.Find(13)->file, 6u);
    EXPECT_EQ(list.Find(14), nullptr);
    EXPECT_EQ(platform::steam::PublishedItems(list, 99), (std::vector<uint64_t>{13}));
    EXPECT_EQ(platform::steam::SubscribedItems(list), (std::vector<uint64_t>{12}));

    // Each damaged list but the ones about its frame is framed whole.
    const auto framed = [](const std::string& lines, int count = 1) {
        return "# id owner subscribed file\n" + lines + "# items: " + std::to_string(count) + "\n";
    };
    const struct {
        const char* why;
        std::string text;
    } kDamaged[] = {
        {"three fields", framed("1 2 1\n")},
        {"five fields", framed("1 2 1 4 5\n")},
        {"a sign", framed("-1 2 1 4\n")},
        {"a letter", framed("1 2x 1 4\n")},
        {"subscribed not 0 or 1", framed("1 2 2 4\n")},
        {"a zero id", framed("0 2 1 4\n")},
        {"a zero owner", framed("1 0 1 4\n")},
        {"a zero file", framed("1 2 1 0\n")},
        {"an id twice", framed("1 2 1 4\n1 3 0 5\n", 2)},
        {"past 64 bits", framed("18446744073709551616 2 1 4\n")},
        {"too long a field", framed("000000000000000000001 2 1 4\n")},
        {"too big a file", std::string(WorkshopItemList::kMostListBytes + 1, '#')},
        {"an emptied file", ""},
        {"no heading", "1 2 1 4\n# items: 1\n"},
        {"a heading only, cut", "# id owner subscribed file"},
        {"the last line cut", framed("1 2 1 4\n").substr(0, 40)},
        {"no closing line (the old form)", "# id owner subscribed file\n1 2 1 4\n"},
        {"a closing line only", "# items: 0\n"},
        {"a count above the items", framed("1 2 1 4\n", 2)},
        {"a count below the items", framed("1 2 1 4\n3 2 1 4\n", 1)},
        {"a closing line without its count", "# id owner subscribed file\n# items: \n"},
        {"a count that is no number", "# id owner subscribed file\n# items: none\n"},
        {"an item after the closing line", "# id owner subscribed file\n# items: 0\n1 2 1 4\n"},
        {"the closing line without its line end", framed("1 2 1 4\n").substr(0, framed("1 2 1 4\n").size() - 1)},
        {"random bytes", std::string("\x9c\x3e\x71\n\xd2\x05", 6)},
    };
    for (const auto& damaged : kDamaged) {
        list.items = {{1, 1, true, 1}};
        EXPECT_FALSE(list.Parse(damaged.text)) << damaged.why;
        EXPECT_TRUE(list.items.empty()) << damaged.why;
    }
}

// A list cut right after any of its line ends reads as no list at all,
// never as a shorter one.
TEST(SteamWorkshopItemListTest, AListCutAtAnyLineEndIsRefused)
{
    const std::string text =
        workshoptest::ListText({{1, kLocalSteamUser, false, 1}, {2, kOtherUser, true, 2}, {3, kOtherUser, true, 3}});
    WorkshopItemList list;
    ASSERT_TRUE(list.Parse(text));
    ASSERT_EQ(list.items.size(), 3u);
    for (size_t end = text.find('\n'); end + 1 < text.size(); end = text.find('\n', end + 1)) {
        SCOPED_TRACE("cut after byte " + std::to_string(end));
        EXPECT_FALSE(list.Parse(text.substr(0, end + 1)));
        EXPECT_TRUE(list.items.empty());
    }
}

}  // namespace
