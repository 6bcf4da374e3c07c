/*
 * Turns the command-line arguments into one headless run and an exit status. Help, usage errors
 * and the version end early, before a session exists. Otherwise a script is picked (the demo
 * route, a file or `in`) and the runner feeds it to the session. In a demo the narrator listens to
 * both: the session reports frames to it and the runner reports lines. Closing the session comes
 * after the summary and the digest, and a failed save can still turn a good status into a bad one.
 */
#include "app/Cli.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "app/Product.h"
#include "app/ConsoleUrlOpener.h"
#include "app/DemoNarrator.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "app/WorldDigest.h"
#include "content/Content.h"
#include "engine/app/Application.h"
#include "engine/save/SaveLocation.h"
#include "engine/support/Log.h"

namespace app {
namespace {

// Also the status when a script or the demo route cannot be read, not just for wrong arguments.
constexpr int kStatusBadUsage = 2;
constexpr int kStatusUnsaved = 3;

// Opens the script named on the command line; empty when it cannot be read, with why.
std::string OpenScript(const std::string& path, std::ifstream& file) {
    // The error code overload does not throw. A path that does not exist counts as no directory
    // and is refused by the open below. Directories need their own test because on some platforms
    // a stream opens one and fails only at the first read.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return "it is a directory";
    file.open(path);
    if (!file) return "it cannot be opened";
    return {};
}

}  // namespace

int RunCli(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App cli{"Duskfall: the game, headless"};
    engine::Application::version = product::kVersion;
    cli.name(product::kName);
    std::string saveDir;
    std::uint64_t seed = 0;
    bool log = false;
    int fps = 60;
    cli.add_option("--save-dir", saveDir,
                   "folder of the save file (else " + std::string(product::kSaveFolder.overrideVariable) +
                       ", else XDG_DATA_HOME/" + std::string(product::kSaveFolder.folderName) + ")");
    cli.add_option("--seed", seed, "seed of the random source");
    cli.add_flag("--log", log, "print developer log lines to standard error");
    // A value outside the range is a parse error, so `--fps 0` ends with status 2 before a session
    // is made.
    cli.add_option("--fps", fps, "simulated frames per second")->check(CLI::Range(1, 1000));

    CLI::App* demo = cli.add_subcommand("demo", "play the built-in demo route and print what happens");
    bool printHash = false;
    demo->add_flag("--hash", printHash, "print the digest of the world as the last line");
    CLI::App* play = cli.add_subcommand("play", "run commands from a script, one a line");
    std::string scriptPath;
    play->add_option("--script", scriptPath, "script file; - or none: standard input");
    CLI::App* version = cli.add_subcommand("version", "print the version");
    // At most one while parsing, so a word that is no subcommand is named as such; none at
    // all is told after.
    cli.require_subcommand(0, 1);

    // CLI11 reports its results by throwing. The request for help is itself a kind of ParseError,
    // so it has to be caught first or `--help` would end as bad usage.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << product::kName << ": " << e.what() << "\n\n" << cli.help();
        return kStatusBadUsage;
    }
    if (cli.get_subcommands().empty()) {
        err << product::kName << ": a subcommand is required\n\n" << cli.help();
        return kStatusBadUsage;
    }

    if (version->parsed()) {
        out << product::kName << ' ' << engine::Application::version << '\n';
        return 0;
    }
    if (log) engine::Log::PrintToStderr();

    SessionOptions options;
    options.saveDirectory =
        saveDir.empty() ? engine::DefaultSaveDirectory(product::kSaveFolder) : std::filesystem::path(saveDir);
    options.seed = seed;
    options.fps = fps;

    // Both streams are declared outside the branches because `script` may point at one of them
    // until the run is over.
    std::ifstream file;
    std::istringstream demoScript;
    // Stays on `in` for `play` without a script or with `-`.
    std::istream* script = &in;
    if (demo->parsed()) {
        const std::string& route = content::DemoScript();
        if (route.empty()) {
            err << product::kName << ": the demo route could not be read from " << content::DemoScriptPath().string()
                << '\n';
            engine::Log::SetSink(nullptr);
            return kStatusBadUsage;
        }
        demoScript.str(route);
        script = &demoScript;
    } else if (play->parsed() && !scriptPath.empty() && scriptPath != "-") {
        if (const std::string why = OpenScript(scriptPath, file); !why.empty()) {
            err << product::kName << ": cannot read the script \"" << scriptPath << "\": " << why << '\n';
            engine::Log::SetSink(nullptr);
            return kStatusBadUsage;
        }
        script = &file;
    }

    const ConsoleUrlOpenerScope linkOpener(out);  // outlives the session
    // The narrator and the runner hold on to the session or its world, so the session is declared
    // before them and destroyed after them.
    Session session(options);
    DemoNarrator narrator(session.world(), out);
    ScriptRunner runner(session, out, err, /*echo=*/demo->parsed());
    if (demo->parsed()) {
        // Frames carry game time; the line hook catches what a command changed without stepping a
        // frame.
        session.OnEachFrame([&narrator, &session] { narrator.AfterFrame(session.frameTime()); });
        runner.OnEachLine([&narrator] { narrator.Notice(); });
    }
    int status = runner.Run(*script);
    if (demo->parsed() && status == 0) narrator.PrintSummary();
    // Printed even when the script failed, and before Close, while the session is still open. Only
    // `demo` has the flag.
    if (printHash) out << WorldDigestLine(session.world(), session.save()) << '\n';
    session.Close();
    // Asked after Close, so that a failure while closing can be told too.
    if (const std::string unsaved = session.UnsavedReason(); !unsaved.empty()) {
        // Flushed first so that the warning follows the run's own output when both streams share a
        // terminal.
        out.flush();
        err << "warning: progress could not be saved: " << unsaved << '\n';
        // A status the runner already set is kept: 0 becomes 3, while 2 would stay 2.
        if (status == 0) status = kStatusUnsaved;
    }
    engine::Log::SetSink(nullptr);
    return status;
}

}  // namespace app
