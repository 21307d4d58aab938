#pragma once
// Reading one translation file straight into TranslationTables, with no document built:
//   { "ui.settings": { "English": "Settings", "German": "Einstellungen" }, ... }
//
// The checks and messages are those of strict content reading (json_text.h, content_reader.h):
// malformed JSON names the line and column; a key or language written twice, an entry that is
// not an object, a text that is not a string and a key of an earlier file name their field.

#include <optional>
#include <string_view>

#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/i18n/translation_tables.h"

namespace engine {

// Adds the file's entries to `tables`, or says what is wrong with it. After an error the tables
// hold part of the file: throw them away.
std::optional<ContentError> ReadTranslationFile(const ContentText& file, TranslationTables& tables);

}  // namespace engine
