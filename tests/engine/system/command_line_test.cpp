/*
 * Checks how the command line chooses the graphics back-end, first as a plain question about a
 * text and then through parsing, which changes a global setting.
 */
#include "engine/system/TxCommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, OnlyTheExactTokenSelectsOpenGL)
{
    struct Case {
        const char* text;
        bool openGL;
    };
    // Tokens are split at whitespace and compared whole, with case and quotes counting: "-glx" and
    // "\"-gl\"" both fail.
    const Case cases[] = {
        {"-gl", true},  {"foo -gl bar", true}, {"\t-gl\n", true}, {"-gl -gl", true},  {"", false},
        {"   ", false}, {"-GL", false},        {"--gl", false},   {"-glx", false},    {"/gl", false},
        {"gl", false},  {"x-gl", false},       {"- gl", false},   {"\"-gl\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TxCommandLineSelectsOpenGL(TxStringView(c.text)), c.openGL) << '"' << c.text << '"';
}

TEST(CommandLine, ParsingSelectsTheBackEndOnceAndNothingUndoesIt)
{
    TxSetUseDirect3D(1);
    TxParseCommandLine(TxStringView("-GL --gl"));
    EXPECT_NE(TxUseDirect3D(), 0);
    TxParseCommandLine(TxStringView("-gl"));
    EXPECT_EQ(TxUseDirect3D(), 0);
    TxParseCommandLine(TxStringView("anything else"));
    EXPECT_EQ(TxUseDirect3D(), 0);
    // The setting is global, so Direct3D is put back for the tests that follow.
    TxSetUseDirect3D(1);
}

}  // namespace
