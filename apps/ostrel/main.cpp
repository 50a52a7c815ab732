#include "BezierCommands.h"
#include "CatalogueCommands.h"
#include "ConvertCommand.h"
#include "CsvCommands.h"
#include "CurveCommands.h"
#include "Demo.h"
#include "GuidProtectCommands.h"
#include "MeshCleanupCommands.h"
#include "MeshCommands.h"
#include "PolygonCommands.h"
#include "ProgramIo.h"
#include "RecognitionCommands.h"
#include "ShapeCommands.h"
#include "TextCommands.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{"ostrel: geometry and text utilities for building-services CAD"};
    app.set_version_flag("--version", std::string("ostrel ") + OSTREL_VERSION);
    app.require_subcommand(1);

    app.footer("Exit codes: 0 done, 1 the operation failed or its output could not be written, 2 bad input.");

    std::string svgPath = "demo.svg";
    CLI::App* demo = app.add_subcommand(
        "demo", "Show the library's main jobs on built-in data: a drain run and its bend, and a wall with "
                "openings cut out and triangulated, drawn as SVG");
    demo->add_option("--svg", svgPath,
                     "Where to write the bend's drawing (default demo.svg); the wall's goes beside it, "
                     "with -wall before the extension (demo-wall.svg)")
        ->type_name("FILE")
        ->check([](const std::string& path) { return path.empty() ? "the file name is empty" : ""; });

    Ostrel::App::ArcDivideArguments arcDivide;
    CLI::App* divide = Ostrel::App::AddArcCommands(app, arcDivide);

    Ostrel::App::PolygonArguments polygonArguments;
    CLI::App* polygon = Ostrel::App::AddPolygonCommands(app, polygonArguments);
    Ostrel::App::RecognitionArguments recognition;
    Ostrel::App::AddRecognitionCommands(app, recognition);

    Ostrel::App::CatalogueArguments catalogueArguments;
    CLI::App* catalogue = Ostrel::App::AddCatalogueCommands(app, catalogueArguments);
    Ostrel::App::MeshArguments meshArguments;
    CLI::App* meshLines = Ostrel::App::AddMeshCommands(app, meshArguments);
    Ostrel::App::MeshCleanupArguments meshCleanup;
    Ostrel::App::AddMeshCleanupCommands(app, meshCleanup);
    Ostrel::App::BezierArguments bezierArguments;
    Ostrel::App::AddBezierCommands(app, bezierArguments);
    Ostrel::App::ShapeArguments shapeArguments;
    Ostrel::App::AddShapeCommands(app, shapeArguments);

    std::string expression;
    bool calcJson = false;
    CLI::App* calc = app.add_subcommand(
        "calc", "Evaluate an arithmetic expression: numbers (1,234.5), + - * /, parentheses, MAX(a|b|...), "
                "MIN(a|b|...) and SQR(x), the square root; anything else, division by zero and overflow "
                "are refused with the column");
    calc->add_option("EXPR", expression, "The expression (a leading - needs no --)")->required();
    calc->add_flag("--json", calcJson, "Print one JSON object: expression, value, text");

    std::string direction;
    std::string label;
    int count = 1;
    bool labelJson = false;
    CLI::App* labels = app.add_subcommand(
        "label", "Count a label such as A1, 007 or ③ up or down; a label that does not end in a digit, "
                 "letter or circled number, or that its set cannot continue (Z next, A0 prev), is refused");
    labels->add_option("DIRECTION", direction, "next, prev, or odometer (wrapping: AZ -> BA)")
        ->required()
        ->check(CLI::IsMember({"next", "prev", "odometer"}));
    labels->add_option("TEXT", label, "The label (UTF-8, at most 256 bytes)")->required();
    labels->add_option("--count", count, "How many labels to print, each one step on from the last")
        ->check(CLI::Range(1, Ostrel::App::LabelCountLimit));
    labels->add_flag("--json", labelJson, "Print one JSON object with the labels");

    bool sortJson = false;
    CLI::App* sort = app.add_subcommand(
        "sort",
        "Sort the lines of standard input in number-aware order (A2 before A10); line ends become \\n "
        "and invalid UTF-8 is replaced by U+FFFD; at most 64 MiB, 1 MiB a line, 1000000 lines");
    sort->add_flag("--natural")->description("Number-aware order, the default and only order");
    sort->add_flag("--json", sortJson, "Print one JSON object with the sorted lines");

    std::string dateText;
    bool dateJson = false;
    bool dateQuiet = false;
    CLI::App* date = app.add_subcommand(
        "date", "Read a date, Japanese era years allowed (H31/4/30); prints yyyy-MM-dd HH:mm:ss, the "
                "fraction of a second when given, and the offset when one was written (+09:00, Z)");
    date->add_option("TEXT", dateText, "The date text (UTF-8)")->required();
    date->add_flag("--quiet", dateQuiet, "No warnings (a date outside its era)");
    date->add_flag("--json", dateJson, "Print one JSON object: text, date (ISO 8601), offset, warnings");

    Ostrel::App::CsvArguments csvArguments;
    CLI::App* csv = Ostrel::App::AddCsvCommands(app, csvArguments);
    Ostrel::App::GuidProtectArguments guidProtect;
    Ostrel::App::AddGuidProtectCommands(app, guidProtect);
    Ostrel::App::ConvertArguments convertArguments;
    CLI::App* convert = Ostrel::App::AddConvertCommand(app, convertArguments);

    try {
        app.parse(Ostrel::App::ProgramArguments(argc, argv));
    } catch (const CLI::ParseError& e) {
        if (const std::string unknown = Ostrel::App::UnknownSubcommand(app); !unknown.empty()) {
            std::cerr << unknown << '\n';
            return 2;
        }
        // Help and version requests exit 0; any other bad command line exits 2.
        return app.exit(e) == 0 ? 0 : 2;
    }

    const auto run = [&]() -> int {
        if (demo->parsed()) {
            return Ostrel::App::RunDemo(svgPath, std::cout, std::cerr);
        }
        if (divide->parsed()) {
            return Ostrel::App::RunArcDivide(arcDivide, std::cout, std::cerr);
        }
        if (Ostrel::App::RecognitionCommandParsed(recognition)) {
            return Ostrel::App::RunRecognition(recognition, std::cout, std::cerr);
        }
        if (polygon->parsed()) {
            return Ostrel::App::RunPolygon(polygonArguments, std::cout, std::cerr);
        }
        if (catalogue->parsed()) {
            return Ostrel::App::RunCatalogue(*catalogue, catalogueArguments, std::cout, std::cerr);
        }
        if (Ostrel::App::MeshCleanupCommandParsed(meshCleanup)) {
            return Ostrel::App::RunMeshCleanup(meshCleanup, std::cout, std::cerr);
        }
        if (meshLines->parsed()) {
            return Ostrel::App::RunMeshHiddenLines(meshArguments, std::cout, std::cerr);
        }
        if (Ostrel::App::BezierCommandParsed(bezierArguments)) {
            return Ostrel::App::RunBezier(bezierArguments, std::cout, std::cerr);
        }
        if (Ostrel::App::ShapeCommandParsed(shapeArguments)) {
            return Ostrel::App::RunShape(shapeArguments, std::cout, std::cerr);
        }
        if (calc->parsed()) {
            return Ostrel::App::RunCalc(expression, calcJson, std::cout, std::cerr);
        }
        if (labels->parsed()) {
            return Ostrel::App::RunLabel(direction, label, count, labelJson, std::cout, std::cerr);
        }
        if (sort->parsed()) {
            return Ostrel::App::RunSort(std::cin, sortJson, std::cout, std::cerr);
        }
        if (csv->parsed()) {
            return Ostrel::App::RunCsv(*csv, csvArguments, std::cin, std::cout, std::cerr);
        }
        if (date->parsed()) {
            return Ostrel::App::RunDate(dateText, dateJson, dateQuiet, std::cout, std::cerr);
        }
        if (guidProtect.Parsed()) {
            return Ostrel::App::RunGuidProtect(guidProtect, std::cin, std::cout, std::cerr);
        }
        if (convert->parsed()) {
            return Ostrel::App::RunConvert(convertArguments, std::cin, std::cout, std::cerr);
        }
        return 0;
    };
    try {
        return Ostrel::App::FinishOutput(run(), std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "ostrel: " << e.what() << '\n';
        return 1;
    }
}
