/*
 * Answers questions about the host machine and passes links to it, through one Device per World or
 * a shared fallback when no World exists. The machine-derived id and the locale's separator are
 * worked out on first request and then kept in the object. A link passes a scheme check, then an
 * optional launch in a separate process, and is recorded only if both succeed. Changing the id
 * files drops the cached id, while a separator set by the caller hides the locale's without
 * replacing it.
 */
#include "platform/device/Device.h"

#include "platform/engine/Debug.h"
#include "platform/save/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

namespace {

// Text that is all whitespace gives an empty string, which uniqueId() takes as "no id here".
// Trimming also keeps a file's final newline out of the hash.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// High half of the byte first, so 0x2f becomes "2f"; the 20 bytes of a SHA-1 give 40 digits. A
// failed digest gives an empty string.
std::string sha1Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0x0f];
    }
    return out;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// A link that passes starts with a scheme, so xdg-open cannot take it for a command-line option.
bool isOpenableLink(std::string_view url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://") ||
           startsWithNoCase(url, "mailto:");
}

} // namespace

Device& Device::current() {
    if (World::exists()) return World::current().Service<Device>();
    static Device outsideWorld;
    return outsideWorld;
}

// The device's own flag is set even when there is no World to tell.
void Device::Quit() {
    quitRequested_ = true;
    if (World::exists()) World::current().quitRequested = true;
}

// The result refers to the cached member, so a later setMachineIdFiles() empties the string a
// caller still refers to.
const std::string& Device::uniqueId() {
    if (!uniqueId_.empty()) return uniqueId_;
    std::string machineId;
    for (const auto& file : machineIdFiles_) {
        std::string bytes;
        std::string error;
        // An unreadable file and a blank one are treated alike: the next in the list is tried.
        if (AtomicFile::Read(file, bytes, error) != AtomicFile::ReadStatus::Ok) continue;
        machineId = trimmed(bytes);
        if (!machineId.empty()) break;
    }
    if (machineId.empty()) {
        Debug::LogWarning("Device: no machine id found; the device id is made from the host name");
        machineId = name();
    }
    // Salted with the game's name so the id cannot be matched with other programs' ids.
    uniqueId_ = sha1Hex("cafe:" + machineId);
    return uniqueId_;
}

void Device::setMachineIdFiles(std::vector<std::filesystem::path> files) {
    machineIdFiles_ = std::move(files);
    uniqueId_.clear();
}

std::string Device::name() const {
    char host[256] = {};
    // The buffer starts zeroed and its last byte is withheld from the call, so the name stays
    // terminated even if it was cut short.
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "localhost";
    return host;
}

bool Device::OpenURL(std::string_view url) {
    if (!isOpenableLink(url)) {
        Debug::LogWarning("Device: only http, https and mailto links are opened");
        return false;
    }
    std::string link(url);
    // With launching off, the link skips straight to the record and the call still returns true.
    if (launchesUrls_ && !launch(link)) {
        Debug::LogWarning("Device: the link could not be handed to xdg-open");
        return false;
    }
    openedUrls_.push_back(std::move(link));
    return true;
}

bool Device::launch(const std::string& url) {
    // Everything the child needs is made before fork: between fork and exec only async-signal-safe
    // calls are allowed.
    char program[] = "xdg-open";
    // execvp takes pointers to non-const char, hence writable copies of both strings.
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The grandchild runs the opener and is adopted by init, so nothing is left to reap here
        // however long the browser keeps it waiting.
        const pid_t opener = ::fork();
        if (opener == 0) {
            ::setsid();
            ::execvp(program, argv);
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait, which is then repeated. The wait is short, since the child
    // exits right after its own fork.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // Success means the second fork worked. If exec fails, the 127 is the grandchild's exit status
    // and is not seen here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Device::setQualityLevel(int level) {
    // With three levels, 7 becomes 2 and -1 becomes 0.
    qualityLevel_ = std::clamp(level, 0, qualityLevelCount - 1);
}

void Device::setRenderScale(float scale) {
    // NaN and infinity are refused too, and the previous scale stays.
    if (std::isfinite(scale) && scale > 0.0f) renderScale_ = scale;
}

std::string Device::decimalSeparator() const {
    // The override is never copied into the cache, so clearing it brings the locale's separator
    // back.
    if (decimalSeparator_) return *decimalSeparator_;
    // Looked up once: every money text asks, and the environment does not change while the game runs.
    if (!localeSeparator_) localeSeparator_ = DecimalSeparatorOf(NumberLocaleName());
    return *localeSeparator_;
}

std::string Device::NumberLocaleName() {
    // With LC_ALL set but empty and LC_NUMERIC unset, LANG decides.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(variable); value && value[0] != '\0') return value;
    return "C";
}

std::string Device::DecimalSeparatorOf(const std::string& localeName) {
    // An empty name would ask the environment again.
    if (localeName.empty()) return ".";
    // A locale object of its own, so the process's locale stays "C".
    const locale_t numbers = ::newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(0));
    if (numbers == static_cast<locale_t>(0)) return ".";
    const char* point = ::nl_langinfo_l(RADIXCHAR, numbers);
    // Copied into a string before the locale is freed, because the returned pointer may not
    // outlive it.
    std::string separator = point && point[0] != '\0' ? point : ".";
    ::freelocale(numbers);
    return separator;
}

std::string Device::EscapeURL(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Plain char may be signed; without the cast a byte from 0x80 up would give a negative
        // index into `hex`. The bytes C3 A9 become "%c3%a9".
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0f];
        }
    }
    return out;
}

} // namespace engine
