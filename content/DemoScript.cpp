/*
 * Reads the demo route from the content folder on first use and keeps its text for the rest of the
 * process.
 */
#include <fstream>
#include <sstream>

#include "content/Content.h"
#include "engine/support/Log.h"

namespace content {

std::filesystem::path DemoScriptPath() { return ContentDirectory() / "demo" / "route.txt"; }

const std::string& DemoScript() {
    // The initialiser runs once, so a failed read is kept too: later calls neither retry nor log
    // again.
    static const std::string script = [] {
        std::ifstream file(DemoScriptPath());
        std::ostringstream text;
        if (file) text << file.rdbuf();
        if (!file || text.str().empty()) engine::Log::Error("the demo route " + DemoScriptPath().string() + " cannot be read");
        return text.str();
    }();
    return script;
}

}  // namespace content
