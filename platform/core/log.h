#pragma once
// The engine log: one line per message on standard output, in call order.
// Tests install a log_capture to read the lines back instead.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes `line` as one line (a trailing newline is added; embedded newlines are kept as they are).
void log(std::string_view line);

/// Streams every argument into one line: `logf("scene '", name, "' is not registered")`.
/// Numbers use the classic "C" formatting whatever the user's locale.
template <class... Args>
void logf(const Args&... args) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    (s << ... << args);
    log(s.str());
}

/// While alive, log lines are collected here (and still echoed to stdout when `echo` is set).
/// Captures nest: the innermost one receives the lines.
class log_capture {
public:
    explicit log_capture(bool echo = false);
    ~log_capture();
    log_capture(const log_capture&) = delete;
    log_capture& operator=(const log_capture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    /// True when some line contains `text`.
    bool contains(std::string_view text) const;
    /// How many lines contain `text`.
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend void log(std::string_view line);
    std::vector<std::string> lines_;
    bool echo_;
    log_capture* outer_;
};

}  // namespace engine
