// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Reads plural rules both ways, the board's and GNU's (the C library's dngettext on the same
// compiled catalogue), and fails naming each header and count where the two differ: every header
// of the catalogues installed on this machine, then random rules from a seeded generator.
//   gnu_plural_forms LOCALE_DIR RANDOM_RULES
// QUINDLE_PLURAL_SEED=N replays the random rules of seed N.
#include <libintl.h>
#include <locale.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/language/Catalogue.h"
#include "tests/gettext/RandomRules.h"
#include "tests/support/MoFile.h"

namespace fs = std::filesystem;
using quindle::language::Catalogue;
using quindle::testing::MoBytes;

namespace {

// The translation of "" in a compiled catalogue, read from its first entry, where msgfmt puts it.
std::optional<std::string> HeaderOf(const std::string& bytes) {
    const auto word = [&bytes](std::size_t at, bool swapped) -> std::optional<std::uint32_t> {
        if (at + 4 > bytes.size()) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<unsigned char>(bytes[at + (swapped ? i : 3 - i)]);
        }
        return value;
    };
    const bool swapped = word(0, false) != 0x950412de;
    const auto count = word(8, swapped);
    const auto originals = word(12, swapped);
    const auto translations = word(16, swapped);
    if (word(0, swapped) != 0x950412de || !count || *count == 0 || !originals || !translations) {
        return std::nullopt;
    }
    const auto length = word(*translations, swapped);
    const auto offset = word(*translations + 4, swapped);
    if (word(*originals, swapped) != 0u || !length || !offset ||
        std::size_t{*offset} + *length > bytes.size()) {
        return std::nullopt;
    }
    return bytes.substr(*offset, *length);
}

std::string Shown(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else {
            shown += c;
        }
    }
    return shown.size() > 300 ? shown.substr(0, 300) + "..." : shown;
}

// Each case is one catalogue of a header and one counted text with its own number of forms,
// written where GNU finds it as its own domain.
class Comparison {
  public:
    explicit Comparison(fs::path folder) : folder_(std::move(folder)) {
        fs::create_directories(folder_ / "xx" / "LC_MESSAGES");
    }

    // Whether both readings agree for every count; prints each count where not.
    bool Agree(const std::string& header, int forms, const std::string& where) {
        std::string translation;
        for (int form = 0; form < forms; ++form) {
            translation += (form > 0 ? std::string(1, '\0') : "") + "form " + std::to_string(form);
        }
        const std::string bytes =
            MoBytes({{"", header}, {std::string("coin") + '\0' + "coins", translation}});
        const std::string domain = "case" + std::to_string(cases_++);
        std::ofstream(folder_ / "xx" / "LC_MESSAGES" / (domain + ".mo"), std::ios::binary) << bytes;
        bindtextdomain(domain.c_str(), folder_.c_str());
        const Catalogue board(bytes);
        int differences = 0;
        for (const unsigned long n : Counts()) {
            const char* ours = board.FindCounted("coin", n);
            const std::string gnu = dngettext(domain.c_str(), "coin", "coins", n);
            if ((ours == nullptr ? "(none)" : std::string(ours)) != gnu && differences++ < 3) {
                std::printf(
                    "differs: %s, count %lu: the board gives \"%s\", GNU \"%s\"; header "
                    "\"%s\" with %d forms\n",
                    where.c_str(), n, ours == nullptr ? "(none)" : ours, gnu.c_str(),
                    Shown(header).c_str(), forms);
            }
        }
        return differences == 0;
    }

  private:
    static const std::vector<unsigned long>& Counts() {
        static const std::vector<unsigned long> counts = [] {
            std::vector<unsigned long> all;
            for (unsigned long n = 0; n <= 200; ++n) {
                all.push_back(n);
            }
            for (const unsigned long n :
                 {1000ul, 1001ul, 10'000ul, 100'001ul, 1'000'000ul, 2'147'483'647ul,
                  2'147'483'648ul, 4'294'967'295ul, 4'294'967'296ul, 4'294'967'297ul,
                  10'000'000'011ul, 9'223'372'036'854'775'807ul}) {
                all.push_back(n);
            }
            return all;
        }();
        return counts;
    }

    fs::path folder_;
    int cases_ = 0;
};

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Case {
    std::string Header;
    int Forms;
    std::string Where;
};

// Every installed catalogue's header, each with as many forms as it states (one to six).
std::vector<Case> InstalledHeaders(const fs::path& locales) {
    std::vector<Case> cases;
    for (const auto& language : fs::directory_iterator(locales)) {
        const fs::path messages = language.path() / "LC_MESSAGES";
        if (!fs::is_directory(messages)) {
            continue;
        }
        for (const auto& file : fs::directory_iterator(messages)) {
            const std::optional<std::string> header =
                file.path().extension() == ".mo" ? HeaderOf(Contents(file.path())) : std::nullopt;
            if (!header) {
                continue;
            }
            const std::size_t at = header->find("nplurals=");
            const int forms =
                at == std::string::npos ? 2 : std::clamp(std::atoi(header->c_str() + at + 9), 1, 6);
            cases.push_back({*header, forms, file.path().string()});
        }
    }
    return cases;
}

std::vector<Case> RandomHeaders(int rules, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<Case> cases;
    for (int i = 0; i < rules; ++i) {
        quindle::testing::RandomHeader header = quindle::testing::MakeRandomHeader(random);
        cases.push_back({std::move(header.Text), header.Forms,
                         "random rule " + std::to_string(i) + " of seed " + std::to_string(seed)});
    }
    return cases;
}

// How many cases differ. The C library keeps every domain it has loaded in lists it walks at
// each look-up, so a few hundred cases go to each child process, which starts with none and
// ends with _exit, its count of differing cases for its status: what the C library loaded for it
// is never freed (LeakSanitizer would report the library's own), and only its output is kept.
int Differing(const std::vector<Case>& cases, const fs::path& folder) {
    constexpr std::size_t Batch = 250;
    int differing = 0;
    for (std::size_t first = 0; first < cases.size(); first += Batch) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            Comparison comparison(folder / std::to_string(first));
            int differ = 0;
            for (std::size_t i = first; i < std::min(first + Batch, cases.size()); ++i) {
                differ += comparison.Agree(cases[i].Header, cases[i].Forms, cases[i].Where) ? 0 : 1;
            }
            std::fflush(stdout);
            _exit(differ);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
            std::printf("a child process comparing cases %zu on was lost\n", first);
            return static_cast<int>(cases.size());
        }
        differing += WEXITSTATUS(status);
    }
    return differing;
}

// GNU reads LANGUAGE only in a locale other than C, and since the C library's 2.39 C.UTF-8 counts
// as C too; Debian 13 has no other locale until one is generated. The C library's own files of
// C.UTF-8 under a name of the test's own make one, in a folder of its own (LOCPATH), and change
// nothing on the machine.
bool UseMessagesLocale(const fs::path& folder) {
    const fs::path own = "/usr/lib/locale/C.utf8";
    const fs::path locales = folder / "locale";
    std::error_code error;
    fs::create_directories(locales, error);
    fs::create_directory_symlink(own, locales / "xx_XX.UTF-8", error);
    setenv("LOCPATH", locales.c_str(), 1);
    if (setlocale(LC_ALL, "C.UTF-8") == nullptr ||
        setlocale(LC_MESSAGES, "xx_XX.UTF-8") == nullptr) {
        std::fprintf(stderr, "gnu_plural_forms: no locale could be made of %s in %s\n", own.c_str(),
                     locales.c_str());
        fs::remove_all(folder, error);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gnu_plural_forms LOCALE_DIR RANDOM_RULES\n");
        return 2;
    }
    const fs::path folder =
        fs::temp_directory_path() / ("quindle-plural-" + std::to_string(getpid()));
    if (!UseMessagesLocale(folder)) {
        return 1;
    }
    setenv("LANGUAGE", "xx", 1);
    const char* replay = std::getenv("QUINDLE_PLURAL_SEED");
    const std::uint64_t seed =
        replay != nullptr ? std::strtoull(replay, nullptr, 10) : std::random_device{}();
    const std::vector<Case> headers = InstalledHeaders(argv[1]);
    const int installed = Differing(headers, folder);
    const int random = Differing(RandomHeaders(std::atoi(argv[2]), seed), folder);
    fs::remove_all(folder);
    std::printf("%zu installed headers, %d differ; %s random rules of seed %llu, %d differ\n",
                headers.size(), installed, argv[2], static_cast<unsigned long long>(seed), random);
    if (headers.empty()) {
        std::printf("no catalogue is installed in %s\n", argv[1]);
        return 1;
    }
    if (installed + random > 0) {
        std::printf("QUINDLE_PLURAL_SEED=%llu replays the random rules\n",
                    static_cast<unsigned long long>(seed));
        return 1;
    }
    return 0;
}
