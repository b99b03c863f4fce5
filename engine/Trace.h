// What happened during a run, one record each: scene loads, developer log
// lines, analytics events, opened addresses, vibrations and played sounds.
// The headless runner prints them as JSON lines; tests read them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct TraceRecord {
    long frame = 0;
    double time = 0;
    std::string kind;    // "scene", "log", "error", "analytics", "open", "vibrate", "sound", "permission", "quit"
    std::string text;    // scene name, log line, event name, address, sound name
    std::string detail;  // JSON object text with any further fields, or empty
};

// Memory keeps the latest records (at least `window` of them); the sink sees
// every one, so a run that asks for the full record (--trace) gets it whole.
class Trace {
public:
    static constexpr std::size_t window = 20000;

    void SetSink(std::function<void(const TraceRecord&)> sink) { sink_ = std::move(sink); }
    void Add(TraceRecord record);
    const std::vector<TraceRecord>& Records() const { return records_; }
    std::vector<TraceRecord> OfKind(const std::string& kind) const;
    bool Contains(const std::string& kind, const std::string& text) const;
    void Clear() { records_.clear(); }
    // Records no longer held in memory.
    std::size_t Dropped() const { return dropped_; }
    static std::string ToJsonLine(const TraceRecord& record);

private:
    std::vector<TraceRecord> records_;
    std::size_t dropped_ = 0;
    std::function<void(const TraceRecord&)> sink_;
};
