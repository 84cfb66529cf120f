/*
 * Finds the first keys.ini in the zorvik folder of the user's config home or the system config
 * folders, parses it into a map keyed by lowercased section and name, and answers lookups from
 * that map. ReadText reads and parses the file on its first call and keeps the result in FValues,
 * so the file is read at most once; a missing file is kept as an empty map.
 */
#include "platform/posix/key_store.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/posix/xdg.h"

namespace platform::posix {

namespace {
constexpr std::size_t kMaxFileSize = 64 * 1024;  // a few lines; anything bigger is not ours

// ASCII only: other bytes, UTF-8 included, pass unchanged, so lookups ignore case just for A to Z.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

std::optional<std::string> ReadStoreFile() {
    std::vector<std::string> folders;
    if (auto home = ConfigHome()) folders.push_back(*home);
    for (const std::string& dir : ConfigDirs()) folders.push_back(dir);
    // The user's config home comes first, and the first folder holding a regular file wins even if
    // that file lacks the key asked for.
    for (const std::string& folder : folders) {
        const std::string path = folder + "/zorvik/keys.ini";
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) continue;
        std::string text(kMaxFileSize, '\0');
        text.resize(std::fread(text.data(), 1, text.size(), f));
        std::fclose(f);
        return text;
    }
    return std::nullopt;
}
}  // namespace

KeyValues ParseKeyStoreText(std::string_view text) {
    KeyValues values;
    std::string section;
    bool inSection = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            // A header without its closing bracket, such as "[audio", turns sections off, so lines
            // up to the next valid header are dropped, as are lines before any header.
            inSection = line.back() == ']' && line.size() >= 2;
            if (inSection) section = Lower(Trim(line.substr(1, line.size() - 2)));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        const std::string name = Lower(Trim(line.substr(0, equals)));
        // A repeated key overwrites the earlier one, so the last line counts; an empty value is
        // kept.
        if (!name.empty()) values[{section, name}] = std::string(Trim(line.substr(equals + 1)));
    }
    return values;
}

std::optional<std::string> PosixKeyStore::ReadText(std::string_view key, std::string_view name) const {
    if (!FValues) {
        const auto text = ReadStoreFile();
        FValues = text ? ParseKeyStoreText(*text) : KeyValues{};
    }
    // ("Audio", "Volume") finds volume=... under [AUDIO].
    const auto it = FValues->find({Lower(key), Lower(name)});
    if (it == FValues->end()) return std::nullopt;
    return it->second;
}

}  // namespace platform::posix
