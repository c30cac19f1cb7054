// Replays fuzz inputs through a fuzz target without libFuzzer, so that the
// committed corpora run as a plain regression test with the project's own
// compiler. Each argument is a file or a folder of files; every input goes
// once through LLVMFuzzerTestOneInput, which aborts on a finding.
//
//   ripeti_corpus_<target> FILE_OR_FOLDER...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione);

namespace {

std::vector<std::filesystem::path> ingressi(const std::filesystem::path& dove)
{
    std::vector<std::filesystem::path> trovati;
    if (std::filesystem::is_directory(dove)) {
        for (const auto& voce : std::filesystem::directory_iterator(dove))
            if (voce.is_regular_file())
                trovati.push_back(voce.path());
        std::sort(trovati.begin(), trovati.end());
    } else {
        trovati.push_back(dove);
    }
    return trovati;
}

}  // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    std::size_t eseguiti = 0;
    for (int a = 1; a < argc; ++a) {
        for (const auto& percorso : ingressi(argv[a])) {
            std::ifstream file(percorso, std::ios::binary);
            if (!file) {
                std::fprintf(stderr, "cannot read %s\n", percorso.string().c_str());  // wide on Windows
                return 1;
            }
            const std::vector<char> dati{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(dati.data()), dati.size());
            ++eseguiti;
        }
    }
    if (eseguiti == 0) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    std::printf("%zu inputs replayed\n", eseguiti);
    return 0;
}
