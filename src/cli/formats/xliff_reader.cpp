// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/document_xliff.h"

#include "common/tool_failure.h"
#include "document/tags.h"
#include "formats/hex.h"
#include "formats/source_text.h"
#include "formats/translation_units.h"
#include "text/utf8.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

// What an open element is to the reader, by its name and what it is in. Everything the reader
// does not look into is Ignored, with all that is inside it.
enum class Role {
    Root,
    File,
    Header,
    HeaderNote,
    Body,
    Group,
    Unit,
    Segment,
    Inline,
    Placeholder,
    Ignored,
};

std::string_view Attribute(const XML_Char **attributes, std::string_view name)
{
    for (; attributes[0] != nullptr; attributes += 2)
        if (name == attributes[0])
            return attributes[1];
    return {};
}

bool HasAttribute(const XML_Char **attributes, std::string_view name)
{
    for (; attributes[0] != nullptr; attributes += 2)
        if (name == attributes[0])
            return true;
    return false;
}

bool IsPlaceholder(std::string_view name)
{
    return name == "x" || name == "ph" || name == "bx" || name == "ex";
}

// The tag an empty placeholder stands for, by the ctype the export writes or an equiv-text that
// holds a tag; empty when it names none.
std::string RestoredTag(const XML_Char **attributes)
{
    const std::string_view ctype = Attribute(attributes, "ctype");
    if (ctype == "lb")
        return std::string(TagTextOfCode(kLineFeedCode));
    if (ctype == "x-bold")
        return std::string(TagTextOfCode(kBoldCode));
    if (ctype == "x-center")
        return std::string(TagTextOfCode(kCenterCode));
    const std::string_view equiv = Attribute(attributes, "equiv-text");
    if (equiv.size() == 4 && TagCodeAt(equiv, 0) != 0)
        return std::string(equiv);
    return {};
}

// A source or target being read: its text, and the first placeholder in it that stands for no tag.
struct Segment
{
    std::string Text;
    std::string Problem;
    bool Seen = false;
};

// UTF-16 or UTF-32 text, which expat converts itself: by its byte-order mark, or by the NUL beside
// the "<" it begins with.
bool IsWideText(std::string_view text)
{
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")
        || (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'));
}

// Whether the input at a character reference expat refused is one of the character 0.
bool IsNulReference(std::string_view at)
{
    if (!at.starts_with("&#"))
        return false;
    at.remove_prefix(2);
    if (at.starts_with("x") || at.starts_with("X"))
        at.remove_prefix(1);
    const size_t end = at.find_first_not_of('0');
    return end != 0 && end != std::string_view::npos && at[end] == ';';
}

// Reads an XLIFF 1.2 file as expat hands over its elements and characters, so that neither the
// file nor a tree of it is ever held: only the unit being read, handed on once it ends. The
// elements are kept as a stack of roles, so that no depth of nesting can exhaust the stack.
class XliffReader
{
public:
    XliffReader(bool keepBase, const UnitSink &take)
        : m_keepBase(keepBase)
        , m_take(take)
    {
    }
    ~XliffReader()
    {
        if (m_parser != nullptr)
            XML_ParserFree(m_parser);
    }
    XliffReader(const XliffReader &) = delete;
    XliffReader &operator=(const XliffReader &) = delete;

    void Feed(std::string_view piece)
    {
        if (m_parser == nullptr)
            Start(IsWideText(piece));
        // Slices that an int can count, however large a piece standard input gives.
        constexpr size_t kSlice = 1 << 20;
        for (size_t at = 0; at < piece.size(); at += kSlice) {
            const std::string_view slice = piece.substr(at, kSlice);
            Parse(slice.data(), static_cast<int>(slice.size()), false);
        }
    }

    ImportSource Finish()
    {
        if (m_parser == nullptr)
            Start(false);
        Parse(nullptr, 0, true);
        if (!m_xliff)
            throw SourceProblems({ "not an XLIFF 1.2 file" });
        return std::move(m_source);
    }

private:
    void Start(bool wide)
    {
        // UTF-8 whatever the declaration says, unless the text is wide; a DOCTYPE may not declare
        // entities and no external entity is ever read.
        m_wide = wide;
        m_parser = XML_ParserCreate(wide ? nullptr : "UTF-8");
        if (m_parser == nullptr)
            throw std::bad_alloc();
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, &XliffReader::OnStart, &XliffReader::OnEnd);
        XML_SetCharacterDataHandler(m_parser, &XliffReader::OnText);
        XML_SetStartDoctypeDeclHandler(m_parser, &XliffReader::OnDoctype);
        XML_SetSkippedEntityHandler(m_parser, &XliffReader::OnSkippedEntity);
        XML_SetParamEntityParsing(m_parser, XML_PARAM_ENTITY_PARSING_NEVER);
    }

    void Parse(const char *data, int size, bool last)
    {
        if (XML_Parse(m_parser, data, size, last ? XML_TRUE : XML_FALSE) != XML_STATUS_ERROR)
            return;
        if (m_failure)
            std::rethrow_exception(m_failure);
        const XML_Error error = XML_GetErrorCode(m_parser);
        const std::string line = "line " + std::to_string(XML_GetCurrentLineNumber(m_parser));
        // expat reads UTF-8 and refuses a NUL and bytes of no character; what it stopped at
        // tells which it met.
        const std::string_view at = m_wide ? std::string_view() : InputAtError();
        if ((error == XML_ERROR_BAD_CHAR_REF && IsNulReference(at))
            || (error == XML_ERROR_INVALID_TOKEN && at.starts_with('\0')))
            throw SourceProblems({ line + ": a NUL character, which XML cannot hold" });
        if (error == XML_ERROR_INVALID_TOKEN && !at.empty() && DecodeUtf8At(at, 0).Malformed)
            RequireUtf8(at.substr(0, 1), "iconv --to-code=UTF-8");
        throw SourceProblems(
            { std::string("not well-formed XML: ") + XML_ErrorString(error) + " at " + line
                + ", column " + std::to_string(XML_GetCurrentColumnNumber(m_parser) + 1) });
    }

    // The input from where expat stopped, as far as it still holds it.
    std::string_view InputAtError() const
    {
        int offset = 0;
        int size = 0;
        const char *context = XML_GetInputContext(m_parser, &offset, &size);
        if (context == nullptr || offset < 0 || offset > size)
            return {};
        return std::string_view(context + offset, static_cast<size_t>(size - offset));
    }

    // Runs a handler's work; what it throws stops the parser and is thrown again once expat has
    // returned, as no exception may pass through its C frames.
    template <typename Work> static void Guarded(void *reader, Work &&work) noexcept
    {
        auto *self = static_cast<XliffReader *>(reader);
        try {
            work(*self);
        } catch (...) {
            self->m_failure = std::current_exception();
            XML_StopParser(self->m_parser, XML_FALSE);
        }
    }

    static void OnStart(void *reader, const XML_Char *name, const XML_Char **attributes)
    {
        Guarded(reader, [&](XliffReader &self) { self.Open(name, attributes); });
    }
    static void OnEnd(void *reader, const XML_Char *)
    {
        Guarded(reader, [&](XliffReader &self) { self.Close(); });
    }
    static void OnText(void *reader, const XML_Char *text, int size)
    {
        Guarded(reader, [&](XliffReader &self) {
            self.Characters(std::string_view(text, static_cast<size_t>(size)));
        });
    }
    static void OnDoctype(
        void *reader, const XML_Char *, const XML_Char *, const XML_Char *, int internalSubset)
    {
        Guarded(reader, [&](XliffReader &) {
            if (internalSubset != 0)
                throw SourceProblems(
                    { "the DOCTYPE declares an internal subset, which is not read" });
        });
    }
    // An entity the file uses but declares nowhere that is read: its text would be lost.
    static void OnSkippedEntity(void *reader, const XML_Char *name, int)
    {
        Guarded(reader, [&](XliffReader &self) {
            throw SourceProblems({ "line " + std::to_string(XML_GetCurrentLineNumber(self.m_parser))
                + ": the entity &" + name + "; is not declared in the file" });
        });
    }

    Role Parent() const { return m_roles.empty() ? Role::Ignored : m_roles.back(); }

    // The role of an element opening in the current one.
    Role RoleOf(std::string_view name, const XML_Char **attributes)
    {
        if (m_roles.empty()) {
            m_xliff = name == "xliff" && Attribute(attributes, "version") == "1.2";
            return m_xliff ? Role::Root : Role::Ignored;
        }
        switch (Parent()) {
        case Role::Root:
            return name == "file" ? Role::File : Role::Ignored;
        case Role::File:
            // The first header and body of each file, as a reader of the tree would take them.
            if (name == "header" && !std::exchange(m_fileHeader, true))
                return Role::Header;
            if (name == "body" && !std::exchange(m_fileBody, true))
                return Role::Body;
            return Role::Ignored;
        case Role::Header:
            return name == "note" ? Role::HeaderNote : Role::Ignored;
        case Role::Body:
        case Role::Group:
            return name == "group"     ? Role::Group
                : name == "trans-unit" ? Role::Unit
                                       : Role::Ignored;
        case Role::Unit:
            return SegmentRole(name, attributes);
        case Role::Segment:
        case Role::Inline:
        case Role::Placeholder:
            return IsPlaceholder(name) ? Role::Placeholder : Role::Inline;
        case Role::HeaderNote:
            m_noteDone = true;
            return Role::Ignored;
        case Role::Ignored:
            break;
        }
        return Role::Ignored;
    }

    // The first source and the first target of a unit; the source is read only when it may be
    // the text.
    Role SegmentRole(std::string_view name, const XML_Char **attributes)
    {
        Segment *segment = name == "target" ? &m_target
            : name == "source"              ? &m_sourceText
                                            : nullptr;
        if (segment == nullptr || segment->Seen)
            return Role::Ignored;
        segment->Seen = true;
        if (segment == &m_target) {
            m_targetState = HasAttribute(attributes, "state")
                ? std::optional<std::string>(Attribute(attributes, "state"))
                : std::nullopt;
        } else if (m_keepBase) {
            return Role::Ignored;
        }
        m_segment = segment;
        m_segmentName = name;
        return Role::Segment;
    }

    void Open(std::string_view name, const XML_Char **attributes)
    {
        // A placeholder that holds something is read as the other inline elements are.
        m_pendingTag.reset();
        const Role role = RoleOf(name, attributes);
        m_roles.push_back(role);
        switch (role) {
        case Role::File:
            m_fileHeader = m_fileBody = false;
            break;
        case Role::HeaderNote:
            m_noteFrom = Attribute(attributes, "from");
            m_noteText.clear();
            m_noteDone = false;
            break;
        case Role::Unit:
            StartUnit(attributes);
            break;
        case Role::Placeholder:
            m_pendingTag = RestoredTag(attributes);
            m_placeholder = "<" + std::string(name) + " id=\""
                + std::string(Attribute(attributes, "id")) + "\"/>";
            break;
        default:
            break;
        }
    }

    void Close()
    {
        const Role role = m_roles.back();
        m_roles.pop_back();
        switch (role) {
        case Role::HeaderNote:
            ReadHeaderNote();
            break;
        case Role::Unit:
            EndUnit();
            break;
        case Role::Segment:
            m_segment = nullptr;
            break;
        case Role::Placeholder:
            if (m_pendingTag)
                RestorePlaceholder();
            break;
        default:
            break;
        }
        m_pendingTag.reset();
    }

    void Characters(std::string_view text)
    {
        m_pendingTag.reset();
        const Role role = Parent();
        if (role == Role::HeaderNote && !m_noteDone)
            m_noteText += text;
        else if (m_segment != nullptr
            && (role == Role::Segment || role == Role::Inline || role == Role::Placeholder))
            m_segment->Text += text;
    }

    void RestorePlaceholder()
    {
        if (m_pendingTag->empty()) {
            if (m_segment->Problem.empty())
                m_segment->Problem = m_unit.Name + ": the placeholder " + m_placeholder + " in the "
                    + m_segmentName + " stands for no tag";
            return;
        }
        m_segment->Text += *m_pendingTag;
    }

    void StartUnit(const XML_Char **attributes)
    {
        m_unit = {};
        m_unit.Context = Attribute(attributes, "resname");
        m_unit.Name = "unit \"" + m_unit.Context + "\" (id "
            + std::string(Attribute(attributes, "id")) + ")";
        m_approved = Attribute(attributes, "approved") == "yes";
        m_target = {};
        m_sourceText = {};
        m_targetState.reset();
    }

    // A target is taken when it is a finished translation: approved, in a final state, or, as
    // translation tools write it, without a state. An unfinished one is kept as a fuzzy PO entry
    // is: the base text stays.
    void EndUnit()
    {
        if (!m_target.Problem.empty())
            throw SourceProblems({ m_target.Problem });
        const bool finished = m_approved || !m_targetState || *m_targetState == "translated"
            || *m_targetState == "signed-off" || *m_targetState == "final";
        if (!m_target.Text.empty() && finished) {
            m_unit.Text = std::move(m_target.Text);
        } else if (!m_keepBase) {
            if (!m_sourceText.Problem.empty())
                throw SourceProblems({ m_sourceText.Problem });
            m_unit.Text = std::move(m_sourceText.Text);
        }
        m_take(m_source, m_unit);
        m_target = {};
        m_sourceText = {};
    }

    void ReadHeaderNote()
    {
        if (m_noteFrom == "type") {
            m_source.Type = RecordedType(m_noteText);
        } else if (m_noteFrom == "charset") {
            RecordCharset(m_source, m_noteText, "the charset note");
        } else if (m_noteFrom == "tail") {
            m_source.Tail = FromHex(m_noteText);
            if (!m_source.Tail)
                m_source.Problems.push_back(
                    { LLONG_MAX, "the tail note is not hexadecimal digit pairs" });
        }
    }

    bool m_keepBase;
    const UnitSink &m_take;
    XML_Parser m_parser = nullptr;
    bool m_wide = false;
    std::exception_ptr m_failure;
    ImportSource m_source;
    std::vector<Role> m_roles;
    bool m_xliff = false;
    bool m_fileHeader = false;
    bool m_fileBody = false;
    std::string m_noteFrom;
    std::string m_noteText;
    // A header note's text ends where its first element begins.
    bool m_noteDone = false;
    SourceUnit m_unit;
    bool m_approved = false;
    std::optional<std::string> m_targetState;
    Segment m_target;
    Segment m_sourceText;
    // The segment being read, and its element's name.
    Segment *m_segment = nullptr;
    std::string m_segmentName;
    // The tag of the placeholder just opened while it holds nothing, and how messages show it.
    std::optional<std::string> m_pendingTag;
    std::string m_placeholder;
};

} // namespace

ImportSource ParseXliffSource(const ContentProducer &read, bool keepBase, const UnitSink &take)
{
    XliffReader reader(keepBase, take);
    read([&](std::string_view piece) { reader.Feed(piece); });
    return reader.Finish();
}

} // namespace quorvane
