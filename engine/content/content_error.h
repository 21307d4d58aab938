#pragma once
// ContentError: what is wrong with a content asset, naming the file and the field.
//
// Reads as `content/Data.json: field "roomPrice[3]": expected an integer, found a string`, or
// `content/Data.json: <message>` when no field is involved (a missing file, malformed JSON).
// It is both the error half of a Result and the exception a ContentReader throws at load time.

#include <exception>
#include <string>
#include <vector>

namespace engine {

class ContentError : public std::exception {
public:
    // file: as shown to the author ("content/Data.json"); field: a path such as
    // "list[2].name", empty when the whole file is at fault.
    ContentError(std::string file, std::string field, std::string message);

    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }
    const std::string& Message() const { return message_; }
    // The whole line, as printed when start-up stops.
    const std::string& Text() const { return text_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string file_;
    std::string field_;
    std::string message_;
    std::string text_;
};

using ContentProblems = std::vector<ContentError>;

// Runs one check and records the ContentError it throws, so the next check still runs and a
// checker can list every bad field at once.
template <class Check>
void CollectProblem(ContentProblems& problems, Check check) {
    try {
        check();
    } catch (const ContentError& error) {
        problems.push_back(error);
    }
}

}  // namespace engine
