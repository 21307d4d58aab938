#include "engine/i18n/translation_file.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/json_text.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Follows the parser's events through three levels: the file's object, an entry's object and
// its texts. The first problem stops the parse and is kept.
class TranslationFileReader {
public:
    TranslationFileReader(const ContentText& file, TranslationTables& tables)
        : text_(file.text),
          fileName_(file.file),
          tables_(tables),
          file_(tables.AddFile(file.file)) {}

    // -- The parser's events (nlohmann's SAX interface)
    bool null() { return Unexpected(nullptr); }
    bool boolean(bool value) { return Unexpected(value); }
    bool number_integer(Json::number_integer_t value) { return Unexpected(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Unexpected(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Unexpected(value);
    }
    bool binary(Json::binary_t&) { return Unexpected(Json::binary({})); }
    bool string(Json::string_t& value) {
        if (depth_ != kEntry) return Unexpected(Json::value_t::string);
        tables_.AddText(*language_, value);
        return true;
    }
    bool start_object(std::size_t) {
        if (depth_ == kEntry) return Unexpected(Json::value_t::object);
        ++depth_;
        language_.reset();
        return true;
    }
    bool end_object() {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) { return Unexpected(Json::value_t::array); }
    bool end_array() { return true; }  // never reached: every array is refused at its start
    bool key(Json::string_t& key) { return depth_ == kTable ? OpenEntry(key) : OpenText(key); }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        error_ = JsonParseError(text_, fileName_, Field(), position, token, error);
        return false;
    }

    // Why the parse stopped, if it did.
    std::optional<ContentError> Take(bool parsed) {
        if (!parsed && !error_) return ContentError(fileName_, "", "malformed JSON");
        return std::move(error_);
    }

private:
    // How deep the parser is: before the file's object, inside it, inside an entry.
    static constexpr int kTop = 0;
    static constexpr int kTable = 1;
    static constexpr int kEntry = 2;

    bool OpenEntry(const std::string& key) {
        key_ = key;
        const auto earlier = tables_.OpenEntry(key, file_);
        if (!earlier) return true;
        return Fail(*earlier == file_ ? "defined twice"
                                      : "already defined in " + tables_.FileName(*earlier));
    }
    bool OpenText(const std::string& language) {
        language_ = tables_.Language(language);
        return !tables_.OpenEntryHas(*language_) || Fail("defined twice");
    }
    // A value the tables cannot hold where the parser is.
    bool Unexpected(const Json& value) {
        return Fail(std::string("expected ") + (depth_ == kEntry ? "a string" : "an object") +
                    ", found " + JsonKindName(value));
    }
    bool Fail(std::string message) {
        error_ = ContentError(fileName_, Field(), std::move(message));
        return false;
    }
    // The field the parser is at, as "key.Language"; built only for a message.
    std::string Field() const {
        if (depth_ == kTop) return "";
        if (depth_ == kTable || !language_) return key_;
        return key_ + "." + tables_.LanguageName(*language_);
    }

    std::string_view text_;
    const std::string& fileName_;
    TranslationTables& tables_;
    TranslationTables::FileId file_;
    int depth_ = kTop;
    std::string key_;                                        // the entry being read
    std::optional<TranslationTables::LanguageId> language_;  // of the text being read
    std::optional<ContentError> error_;
};

}  // namespace

std::optional<ContentError> ReadTranslationFile(const ContentText& file,
                                                TranslationTables& tables) {
    TranslationFileReader reader(file, tables);
    const bool parsed = Json::sax_parse(file.text.begin(), file.text.end(), &reader);
    return reader.Take(parsed);
}

}  // namespace engine
