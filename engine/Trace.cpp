/*
 * Keeps a run's records in memory for searching and turns single records into JSON lines.
 */
#include "engine/Trace.h"

#include <nlohmann/json.hpp>

#include "engine/LatestWindow.h"

void Trace::Add(TraceRecord record)
{
    // The sink goes first, because the record is moved from on the next step.
    if (sink_)
        sink_(record);
    records_.push_back(std::move(record));
    KeepLatest(records_, window, dropped_);
}

std::vector<TraceRecord> Trace::OfKind(const std::string& kind) const
{
    std::vector<TraceRecord> found;
    for (auto& record : records_)
        if (record.kind == kind)
            found.push_back(record);
    return found;
}

bool Trace::Contains(const std::string& kind, const std::string& text) const
{
    for (auto& record : records_)
        if (record.kind == kind && record.text == text)
            return true;
    return false;
}

std::string Trace::ToJsonLine(const TraceRecord& record)
{
    nlohmann::ordered_json line;
    line["frame"] = record.frame;
    // Rounded to microseconds: 1.23456789 is written as 1.234568.
    line["time"] = std::round(record.time * 1e6) / 1e6;
    line["kind"] = record.kind;
    line["text"] = record.text;
    if (!record.detail.empty()) {
        // With exceptions off, malformed detail yields a discarded value, and the line goes out
        // without it.
        auto detail = nlohmann::ordered_json::parse(record.detail, nullptr, false);
        if (!detail.is_discarded())
            line["detail"] = detail;
    }
    // Invalid UTF-8 is written as replacement characters; the default handler would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
