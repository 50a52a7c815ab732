#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The command lines of `ostrel polygon recognise` and `ostrel window classify`, as typed.
struct RecognitionArguments {
    CLI::App* Recognise = nullptr; ///< `polygon recognise`, once added.
    CLI::App* Classify = nullptr;  ///< `window classify`, once added.
    std::string Polygon;           ///< `--polygon`: the outline in the polygon commands' point form.
    std::string Window;            ///< `--window`: a JSON rectangle.
    std::string Shapes;            ///< `--shapes`: a JSON array of shapes.
    bool Json = false;             ///< `--json`: print one JSON object instead of text.
};

/// Adds `recognise` to the `polygon` command already in `app`, and `window classify`.
void AddRecognitionCommands(CLI::App& app, RecognitionArguments& arguments);

/// Whether one of these commands was given.
[[nodiscard]] bool RecognitionCommandParsed(const RecognitionArguments& arguments);

/// Runs the command given: 0 on an answer, 1 when `recognise` finds no shape, 2 on bad input.
int RunRecognition(const RecognitionArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
