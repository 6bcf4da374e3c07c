#include "app/Cli.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ConsoleUrlOpener.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "content/Content.h"
#include "engine/app/Application.h"
#include "engine/save/SaveLocation.h"
#include "engine/support/Log.h"

namespace app {

int RunCli(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Duskfall: the game, headless"};
    cli.name("duskfall");
    std::string saveDir;
    std::uint64_t seed = 0;
    bool log = false;
    int fps = 60;
    cli.add_option("--save-dir", saveDir, "folder of the save file (else DUSKFALL_SAVE_DIR, else XDG_DATA_HOME/duskfall)");
    cli.add_option("--seed", seed, "seed of the random source");
    cli.add_flag("--log", log, "print developer log lines to standard error");
    cli.add_option("--fps", fps, "simulated frames per second")->check(CLI::Range(1, 1000));

    CLI::App* demo = cli.add_subcommand("demo", "play the built-in demo route and print what happens");
    CLI::App* play = cli.add_subcommand("play", "run commands from a script, one a line");
    std::string scriptPath;
    play->add_option("--script", scriptPath, "script file (default: standard input)");
    CLI::App* version = cli.add_subcommand("version", "print the version");
    cli.require_subcommand(1);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "duskfall: " << e.what() << "\n\n" << cli.help();
        return 2;
    }

    if (version->parsed()) {
        out << "duskfall " << engine::Application::version << '\n';
        return 0;
    }
    if (log) engine::Log::PrintToStderr();

    SessionOptions options;
    options.saveDirectory = saveDir.empty() ? engine::DefaultSaveDirectory() : std::filesystem::path(saveDir);
    options.seed = seed;
    options.fps = fps;

    std::ifstream file;
    std::istringstream demoScript;
    std::istream* script = &in;
    if (demo->parsed()) {
        demoScript.str(content::DemoScript());
        script = &demoScript;
    } else if (play->parsed() && !scriptPath.empty()) {
        file.open(scriptPath);
        if (!file) {
            err << "duskfall: cannot read the script \"" << scriptPath << "\"\n";
            return 2;
        }
        script = &file;
    }

    const ConsoleUrlOpenerScope linkOpener(out);  // outlives the session
    Session session(options);
    ScriptRunner runner(session, out, err, /*echo=*/demo->parsed());
    const int status = runner.Run(*script);
    engine::Log::SetSink(nullptr);
    return status;
}

}  // namespace app
