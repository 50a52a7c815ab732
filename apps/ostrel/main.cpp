#include "Demo.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"ostrel: geometry and text utilities for building-services CAD"};
    app.set_version_flag("--version", std::string("ostrel ") + OSTREL_VERSION);
    app.require_subcommand(1);

    CLI::App* demo = app.add_subcommand("demo", "Show the library's main job on built-in data");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests exit 0; any other bad command line exits 2.
        return app.exit(e) == 0 ? 0 : 2;
    }

    try {
        if (demo->parsed()) {
            return Ostrel::App::RunDemo(std::cout);
        }
    } catch (const std::exception& e) {
        std::cerr << "ostrel: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
