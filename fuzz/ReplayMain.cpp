// The main of a fuzz target outside libFuzzer: runs the target over every
// file named on the command line and over every file of every folder named
// there (in name order), then over all of them once more in the opposite
// order, so that a target that keeps state between inputs (a runtime it
// starts once) cannot pass only because of the order; then says how many
// inputs it ran. A finding
// ends the program the way it ends a libFuzzer run: a sanitizer report or a
// failed check (FuzzSupport.h) aborts. A file that cannot be read is a
// failure too, so a regression run never passes over nothing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool RunFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Like libFuzzer, hand the target a heap block of exactly the input's
    // size, so that a read past its end is seen by AddressSanitizer, and a
    // valid pointer for an empty input.
    static uint8_t none;
    LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...\n", argv[0]);
        return 2;
    }
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            if (files.empty()) {
                std::fprintf(stderr, "no inputs in %s\n", path.c_str());
                return 1;
            }
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else {
            inputs.push_back(path);
        }
    }
    size_t runs = 0;
    for (const auto& file : inputs) {
        if (!RunFile(file)) return 1;
        ++runs;
    }
    for (auto file = inputs.rbegin(); file != inputs.rend(); ++file) {
        if (!RunFile(*file)) return 1;
        ++runs;
    }
    std::printf("%zu inputs ran\n", runs);
    return 0;
}
