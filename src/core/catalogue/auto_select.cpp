#include "catalogue/auto_select.h"

#include "catalogue/catalogue.h"
#include "catalogue/ini_values.h"

#include <string_view>

namespace quorvane {

namespace {

// The joke: a pattern group that begins with this insult throws it back at the user.
constexpr std::string_view kEggTrigger = "fuckyou";
constexpr std::string_view kEggTitle = "egg";
constexpr std::string_view kEggReply = "Fuck you, too!";

// The walk over every pattern of the catalogue: the entry chosen so far, and whether a rule has
// ended the walk early.
class Selection
{
public:
    Selection(const std::string &base, const EggCallback &egg)
        : m_base(base)
        , m_egg(egg)
    {
    }

    void TestEntry(const std::string &list, int entry);
    int Result() const { return m_result; }
    bool Stopped() const { return m_stopped; }

private:
    void TestPattern(const std::string &pattern, int entry);
    void ApplyGroupRules(const std::string &group, std::string_view prefix, int entry);
    bool MatchesCounter(std::string_view prefix, std::string_view widthText) const;
    bool IsSectorCode() const;
    void RecordMatch(int entry);
    void Stop();

    const std::string &m_base;
    const EggCallback &m_egg;
    int m_result = 0;
    bool m_matched = false;
    bool m_stopped = false;
};

void Selection::TestEntry(const std::string &list, int entry)
{
    if (list.size() < 2)
        return;
    // Every pattern, the last one included, ends at a comma.
    const std::string closed = list.back() == ',' ? list : list + ',';
    std::string pattern;
    for (const char character : closed) {
        if (character != ',') {
            pattern.push_back(character);
            continue;
        }
        TestPattern(pattern, entry);
        if (m_stopped)
            return;
        pattern.clear();
    }
}

void Selection::TestPattern(const std::string &pattern, int entry)
{
    const size_t open = pattern.find('[');
    if (open == std::string::npos) {
        if (pattern == m_base)
            RecordMatch(entry);
        return;
    }
    const std::string_view prefix = std::string_view(pattern).substr(0, open);
    // Every "]" evaluates the group as gathered so far; characters after it keep growing it.
    std::string group;
    for (const char character : std::string_view(pattern).substr(open + 1)) {
        if (character != ']') {
            group.push_back(LowerCaseChar(character));
            continue;
        }
        ApplyGroupRules(group, prefix, entry);
        if (m_stopped)
            return;
    }
}

void Selection::ApplyGroupRules(const std::string &group, std::string_view prefix, int entry)
{
    const std::string_view text(group);
    if (text.starts_with("num") && text.size() > 3 && MatchesCounter(prefix, text.substr(3))) {
        RecordMatch(entry);
        if (m_stopped)
            return;
    }
    if (text.starts_with("sector") && IsSectorCode()) {
        RecordMatch(entry);
        if (m_stopped)
            return;
    }
    if (text.starts_with("noautoselect") && m_matched) {
        Stop();
        return;
    }
    if (text.starts_with(kEggTrigger) && m_egg)
        m_egg(std::string(kEggTitle), std::string(kEggReply));
}

// A base of the prefix followed by exactly w characters of numeric text, w read from the group.
bool Selection::MatchesCounter(std::string_view prefix, std::string_view widthText) const
{
    const double width = NumericValue(widthText);
    const std::string_view base(m_base);
    if (!base.starts_with(prefix))
        return false;
    if (static_cast<double>(base.size()) != static_cast<double>(prefix.size()) + width)
        return false;
    return IsNumericText(base.substr(prefix.size()));
}

// a1 to p16: a letter a to p, then 1 to 16 in decimal without leading zeros.
bool Selection::IsSectorCode() const
{
    const std::string_view base(m_base);
    if (base.size() < 2 || base.size() > 3 || base[0] < 'a' || base[0] > 'p')
        return false;
    const std::string_view number = base.substr(1);
    if (number.size() == 1)
        return number[0] >= '1' && number[0] <= '9';
    return number[0] == '1' && number[1] >= '0' && number[1] <= '6';
}

// A second match anywhere, the same entry's included, means the name fits two patterns.
void Selection::RecordMatch(int entry)
{
    if (m_matched) {
        Stop();
        return;
    }
    m_matched = true;
    m_result = entry;
}

void Selection::Stop()
{
    m_result = 0;
    m_stopped = true;
}

} // namespace

int AutoSelectType(const std::string &title, const Catalogue &catalogue, const EggCallback &egg)
{
    // ".edt" with its dot is dropped whatever it reads; a shorter title leaves no name to match.
    constexpr size_t kExtensionLength = 4;
    if (title.size() <= kExtensionLength)
        return 0;
    const std::string base
        = LowerCase(std::string_view(title).substr(0, title.size() - kExtensionLength));
    Selection selection(base, egg);
    for (int entry = 1; entry <= catalogue.FileTypeCount() && !selection.Stopped(); ++entry)
        selection.TestEntry(catalogue.Type(entry).filename, entry);
    return selection.Result();
}

} // namespace quorvane
