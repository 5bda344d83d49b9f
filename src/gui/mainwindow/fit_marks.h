#pragma once

#include <QString>

#include <map>
#include <utility>

namespace quorvane {

// Why the texts that do not fit their boxes in the game do not, by field and record (1-based), as
// the counters and the record list mark them.
class FitMarks
{
public:
    // "3 lines; the box holds 2"; "" when the text fits or has no layout.
    QString Reason(int field, int record) const
    {
        const auto mark = m_reasons.find({ record, field });
        return mark == m_reasons.end() ? QString() : mark->second;
    }
    bool RecordMarked(int record) const
    {
        const auto mark = m_reasons.lower_bound({ record, 0 });
        return mark != m_reasons.end() && mark->first.first == record;
    }
    void Set(int field, int record, const QString &reason)
    {
        if (reason.isEmpty())
            m_reasons.erase({ record, field });
        else
            m_reasons[{ record, field }] = reason;
    }
    void Clear() { m_reasons.clear(); }

private:
    // By record, then field.
    std::map<std::pair<int, int>, QString> m_reasons;
};

} // namespace quorvane
