#include "CatalogueCommands.h"
#include "CsvCommands.h"
#include "ConvertCommand.h"
#include "CurveCommands.h"
#include "Demo.h"
#include "GuidProtectCommands.h"
#include "MeshCommands.h"
#include "PolygonCommands.h"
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

    app.footer(Ostrel::App::DivideSettingsHelp());

    std::string svgPath = "demo.svg";
    CLI::App* demo = app.add_subcommand(
        "demo", "Show the library's main jobs on built-in data: a drain run and its bend, and a wall with "
                "openings cut out and triangulated, drawn as SVG");
    demo->add_option("--svg", svgPath,
                     "Where to write the bend's drawing (default demo.svg); the wall's goes beside it, "
                     "with -wall before the extension (demo-wall.svg)")
        ->type_name("FILE");

    Ostrel::App::ArcDivideArguments arcDivide;
    CLI::App* divide = Ostrel::App::AddArcCommands(app, arcDivide);

    Ostrel::App::PolygonArguments polygonArguments;
    CLI::App* polygon = Ostrel::App::AddPolygonCommands(app, polygonArguments);

    Ostrel::App::CatalogueArguments catalogueArguments;
    CLI::App* catalogue = Ostrel::App::AddCatalogueCommands(app, catalogueArguments);
    Ostrel::App::MeshArguments meshArguments;
    CLI::App* meshLines = Ostrel::App::AddMeshCommands(app, meshArguments);
    Ostrel::App::ShapeArguments shapeArguments;
    Ostrel::App::AddShapeCommands(app, shapeArguments);

    std::string expression;
    CLI::App* calc =
        app.add_subcommand("calc", "Evaluate an arithmetic expression (+ - * /, MAX(a|b), MIN, SQR)");
    calc->add_option("EXPR", expression, "The expression")->required();

    std::string direction;
    std::string label;
    int count = 1;
    CLI::App* labels = app.add_subcommand("label", "Count a label such as A1, 007 or ③ up or down");
    labels->add_option("DIRECTION", direction, "next, prev, or odometer (wrapping: AZ -> BA)")
        ->required()
        ->check(CLI::IsMember({"next", "prev", "odometer"}));
    labels->add_option("TEXT", label, "The label (UTF-8)")->required();
    labels->add_option("--count", count, "How many labels to print")->check(CLI::Range(1, 100000));

    bool natural = false;
    CLI::App* sort = app.add_subcommand("sort", "Sort the lines of standard input (UTF-8)");
    sort->add_flag("--natural", natural, "Number-aware order (A2 before A10); the only order offered")
        ->required();

    std::string dateText;
    CLI::App* date = app.add_subcommand("date", "Read a date, Japanese era years allowed (H31/4/30)");
    date->add_option("TEXT", dateText, "The date text (UTF-8)")->required();

    Ostrel::App::CsvArguments csvArguments;
    CLI::App* csv = Ostrel::App::AddCsvCommands(app, csvArguments);
    Ostrel::App::GuidProtectArguments guidProtect;
    Ostrel::App::AddGuidProtectCommands(app, guidProtect);
    Ostrel::App::ConvertArguments convertArguments;
    CLI::App* convert = Ostrel::App::AddConvertCommand(app, convertArguments);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests exit 0; any other bad command line exits 2.
        return app.exit(e) == 0 ? 0 : 2;
    }

    try {
        if (demo->parsed()) {
            return Ostrel::App::RunDemo(svgPath, std::cout, std::cerr);
        }
        if (divide->parsed()) {
            return Ostrel::App::RunArcDivide(arcDivide, std::cout, std::cerr);
        }
        if (polygon->parsed()) {
            return Ostrel::App::RunPolygon(polygonArguments, std::cout, std::cerr);
        }
        if (catalogue->parsed()) {
            return Ostrel::App::RunCatalogue(*catalogue, catalogueArguments, std::cout, std::cerr);
        }
        if (meshLines->parsed()) {
            return Ostrel::App::RunMeshHiddenLines(meshArguments, std::cout, std::cerr);
        }
        if (Ostrel::App::ShapeCommandParsed(shapeArguments)) {
            return Ostrel::App::RunShape(shapeArguments, std::cout, std::cerr);
        }
        if (calc->parsed()) {
            return Ostrel::App::RunCalc(expression, std::cout, std::cerr);
        }
        if (labels->parsed()) {
            return Ostrel::App::RunLabel(direction, label, count, std::cout, std::cerr);
        }
        if (sort->parsed()) {
            return Ostrel::App::RunSort(std::cin, std::cout);
        }
        if (csv->parsed()) {
            return Ostrel::App::RunCsv(*csv, csvArguments, std::cin, std::cout, std::cerr);
        }
        if (date->parsed()) {
            return Ostrel::App::RunDate(dateText, std::cout, std::cerr);
        }
        if (guidProtect.Parsed()) {
            return Ostrel::App::RunGuidProtect(guidProtect, std::cin, std::cout, std::cerr);
        }
        if (convert->parsed()) {
            return Ostrel::App::RunConvert(convertArguments, std::cin, std::cout, std::cerr);
        }
    } catch (const std::exception& e) {
        std::cerr << "ostrel: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
