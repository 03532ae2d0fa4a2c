/*
 * Finds or creates a game's data folder, then writes and reads text files and joins relative names
 * under a base. A write goes to a uniquely named temporary beside the target, which is synced,
 * closed and renamed over it before the folder itself is synced. The temporary's name carries the
 * writer's process id, and the sweep for stale files parses that same pattern, so the two must
 * change together. Joining a relative name works on its text alone and does not touch the disk.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/printable.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& p) { return "'" + detail::printable(p.native(), 400) + "'"; }

std::string errno_text(int err) { return std::strerror(err); }

// Reports a failure either to the caller or to the log.
bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    else log(message);
    return false;
}

// write() may take fewer bytes than asked, so the loop moves on by what was taken: 10 bytes
// accepted as 6 then 4 needs two rounds. A signal before any byte went out (EINTR) just repeats
// the call.
bool write_all(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL); that is
// not an error worth failing the write for.
bool sync_folder_fd(const fs::path& dir, int& err) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    int rc = ::fsync(fd);
    // Saved before close(), which may change errno.
    err = rc == 0 ? 0 : errno;
    ::close(fd);
    return rc == 0 || err == EINVAL || err == ENOTSUP;
}

// ".<name>.tmp-" then the writer's process id, "-" and a counter.
std::string temporary_prefix(const fs::path& path) { return "." + path.filename().native() + ".tmp-"; }

// A bare "save.txt" has no parent, and an empty path cannot be opened, so the current folder is
// named explicitly.
fs::path folder_of(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

}  // namespace

bool sync_folder(const fs::path& dir, std::string& error) {
    int err = 0;
    if (sync_folder_fd(dir, err)) return true;
    error = "cannot sync " + quoted(dir) + ": " + errno_text(err);
    return false;
}

bool make_private_folders(const fs::path& dir, std::string& error) {
    fs::path target = dir.lexically_normal();
    if (!target.has_filename()) target = target.parent_path();  // "a/b/" is "a/b"
    // The missing folders, deepest first.
    std::vector<fs::path> missing;
    std::error_code ec;
    // Climbs until an ancestor exists. With /home/u present, /home/u/a/b collects b, then a, and
    // the reversed loop below makes a before b. A relative path ends at the empty path; the root
    // is its own parent, hence the break.
    for (fs::path p = target; !p.empty() && !fs::exists(fs::status(p, ec)); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may make the folder between the check and
        // this call. Should the thing there not be a folder, the next mkdir or the final
        // is_directory check fails.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            const int err = errno;
            error = "cannot create " + quoted(*it) + ": " + errno_text(err);
            return false;
        }
        // Best effort: a folder that was made but whose entry is not yet on disk is made again
        // on the next start.
        int ignored = 0;
        sync_folder_fd(folder_of(*it), ignored);
    }
    if (!fs::is_directory(target, ec)) {
        error = quoted(target) + " is not a folder";
        return false;
    }
    return true;
}

fs::path data_folder(std::string_view game, const fs::path& override_dir) {
    // The name becomes a single path component, so a separator or a dot name would lead to some
    // other folder, and a NUL would cut the path short in system calls.
    if (game.empty() || game == "." || game == ".." || game.find('/') != std::string_view::npos ||
        game.find('\0') != std::string_view::npos) {
        logf("data folder: '", detail::printable(game), "' is not a folder name");
        return {};
    }
    fs::path dir;
    if (!override_dir.empty()) {
        dir = override_dir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        dir = fs::path(xdg) / game;
    } else if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        dir = fs::path(home) / ".local" / "share" / game;
    } else {
        log("data folder: neither XDG_DATA_HOME nor HOME is set; use --data-dir");
        return {};
    }
    if (std::string why; !make_private_folders(dir, why)) {
        logf("data folder: ", why);
        return {};
    }
    return dir;
}

bool write_text_file_atomic(const fs::path& path, std::string_view text, std::string* error) {
    if (path.empty() || !path.has_filename())
        return fail(error, "write " + quoted(path) + ": not a file name");
    const fs::path dir = folder_of(path);
    if (std::string why; !make_private_folders(dir, why))
        return fail(error, "write " + quoted(path) + ": " + why);

    // A name no other writer (thread or process) uses at the same time.
    static std::atomic<unsigned> counter{0};
    fs::path tmp;
    int fd = -1;
    // The counter starts at 0 in each process, so a leftover from an earlier process with the same
    // id can already hold a name. O_EXCL then fails with EEXIST and the next number is tried;
    // other errors end the loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = dir / (temporary_prefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
        // The umask trims mode 0666. The rename puts this new file in place, so the permissions of
        // a replaced file are not carried over.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int err = errno;
        return fail(error, "write " + quoted(path) + ": cannot create a temporary file: " + errno_text(err));
    }

    int err = 0;
    const char* step = nullptr;
    // Keeps errno at the moment of failure, before the close and unlink that follow can overwrite
    // it.
    auto failed = [&](const char* what) {
        step = what;
        err = errno;
    };
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file. Once a step has failed, the later ones are skipped except close, which must
    // run to release the descriptor.
    if (!write_all(fd, text)) failed("write");
    else if (::fsync(fd) != 0) failed("fsync");
    if (::close(fd) != 0 && !step) failed("close");
    if (!step && ::rename(tmp.c_str(), path.c_str()) != 0) failed("rename");
    if (step) {
        ::unlink(tmp.c_str());
        return fail(error, "write " + quoted(path) + ": " + step + " failed: " + errno_text(err));
    }
    if (!sync_folder_fd(dir, err))
        return fail(error, "write " + quoted(path) + ": written, but syncing its folder failed: " + errno_text(err));
    return true;
}

void remove_stale_temporaries(const fs::path& path) {
    const std::string prefix = temporary_prefix(path);
    const fs::path dir = folder_of(path);
    std::error_code ec;
    // The error-code overloads end the loop on a missing or unreadable folder instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().native();
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        char* after = nullptr;
        long pid = std::strtol(rest.c_str(), &after, 10);
        // For ".save.txt.tmp-4242-7" the rest is "4242-7": the id is 4242 and parsing must stop at
        // the dash. Names of another shape are left alone.
        if (pid <= 0 || after == rest.c_str() || *after != '-') continue;
        // Signal 0 sends nothing and just tests for the process. ESRCH alone proves it gone; EPERM
        // means it runs under another user, so its file stays.
        if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

std::optional<std::string> read_text_file(const fs::path& path, std::size_t max_bytes, std::string* error) {
    // Non-blocking, so that a pipe put where a file should be cannot hang the game.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (error) *error = errno_text(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error) *error = "not a regular file";
        return std::nullopt;
    }
    std::string out;
    // The reported size is just a hint for reserving memory; the loop below enforces the limit on
    // bytes actually read, which also covers a file that grows meanwhile.
    if (static_cast<std::size_t>(st.st_size) <= max_bytes) out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            if (error) *error = errno_text(err);
            return std::nullopt;
        }
        if (n == 0) break;
        // Checked before appending, so the result never exceeds the limit; a file of exactly
        // max_bytes is accepted.
        if (out.size() + static_cast<std::size_t>(n) > max_bytes) {
            ::close(fd);
            std::string why = "larger than " + std::to_string(max_bytes) + " bytes";
            if (error) *error = why;
            else logf("read ", quoted(path), ": ", why, ", ignored");
            return std::nullopt;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

std::optional<fs::path> path_inside(const fs::path& base, std::string_view relative) {
    const char* why = nullptr;
    if (relative.empty()) why = "empty name";
    else if (relative.find('\0') != std::string_view::npos) why = "NUL byte in name";
    else if (relative.front() == '/') why = "absolute path";
    fs::path joined = base;
    bool has_name = false;
    // Walks the parts between slashes, skipping empty ones and ".": "a//./b" adds a and b. A
    // trailing slash yields one last empty part.
    for (std::size_t pos = 0; !why && pos <= relative.size();) {
        std::size_t end = relative.find('/', pos);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(pos, end - pos);
        if (part == "..") {
            why = "'..' step";
        } else if (!part.empty() && part != ".") {
            // No part can start with a slash here, which matters because appending an absolute
            // path would replace the base.
            joined /= part;
            has_name = true;
        }
        pos = end + 1;
    }
    // Names such as "." or "./" pass the loop without adding a part and would otherwise return the
    // base itself.
    if (!why && !has_name) why = "no file name";
    if (why) {
        logf("path '", detail::printable(relative), "' refused: ", why);
        return std::nullopt;
    }
    return joined;
}

}  // namespace engine
