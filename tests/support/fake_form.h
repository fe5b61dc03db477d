// A FormPort that keeps box texts in memory and records every call in order.
#pragma once

#include "core/click.h"

#include <map>
#include <string>
#include <vector>

struct FakeForm : tesmar::FormPort {
    enum class Call { Read, Write, Warning };
    struct Event {
        Call call;
        int box;  // 0 for a warning
        std::string text;
        bool operator==(const Event&) const = default;
    };

    std::map<int, std::string> boxes;
    // The value handed over with each box's last written text.
    std::map<int, double> values;
    mutable std::vector<Event> events;

    FakeForm(std::string frequency, std::string impedance) : boxes{{1, std::move(frequency)}, {2, std::move(impedance)}}
    {}

    std::string boxText(int box) const override
    {
        const auto found = boxes.find(box);
        const std::string text = found == boxes.end() ? std::string{} : found->second;
        events.push_back({Call::Read, box, text});
        return text;
    }
    void setBoxText(int box, std::string_view text, double value) override
    {
        boxes[box] = std::string(text);
        values[box] = value;
        events.push_back({Call::Write, box, std::string(text)});
    }
    void showWarning(std::string_view message) override { events.push_back({Call::Warning, 0, std::string(message)}); }

    std::vector<Event> writesAndWarnings() const
    {
        std::vector<Event> out;
        for (const Event& e : events)
            if (e.call != Call::Read) out.push_back(e);
        return out;
    }
};
