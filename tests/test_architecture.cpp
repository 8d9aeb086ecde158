// The layers of src/ as DESIGN.md draws them: no include cycle between two folders, the shell
// knows no slide, the model includes no Qt GUI, and the renderer takes a screen, not the lecture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One include directive: file is the including source's path relative to src with forward slashes,
// and target is the name between the quotes or angle brackets as written.
struct Include {
    std::string file, target;
};

std::vector<Include> includesUnder(const fs::path& src)
{
    std::vector<Include> out;
    // Only a line whose first non-blank text is the directive matches, so a commented-out include
    // is skipped; the capture runs up to the first closing quote or bracket.
    const std::regex quoted(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(e.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, quoted)) out.push_back({fs::relative(e.path(), src).generic_string(), m[1]});
    }
    return out;
}

// The first path component; a path with no slash, such as a file at the top of src, gives the
// empty string, which is never a folder name.
std::string folderOf(const std::string& path)
{
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

const fs::path kSrc = fs::path(LECTURE_SOURCE_DIR) / "src";

TEST(Architecture, NoIncludeCycleBetweenFolders)
{
    std::map<std::string, std::set<std::string>> uses;
    std::set<std::string> folders;
    for (const auto& e : fs::directory_iterator(kSrc))
        if (e.is_directory()) folders.insert(e.path().filename().string());
    for (const Include& i : includesUnder(kSrc)) {
        const std::string from = folderOf(i.file), to = folderOf(i.target);
        // Only targets whose first component is a folder of src count, so system and Qt headers
        // drop out, and an include inside its own folder is no edge.
        if (folders.contains(to) && from != to) uses[from].insert(to);
    }
    ASSERT_FALSE(uses.empty());
    // Depth-first search for a back edge; the cycle is printed when found.
    std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    // Depth-first search: reaching a folder still on the path is a back edge, and the cycle is the
    // path from that folder on plus the folder again, e.g. "a -> b -> a".
    std::function<void(const std::string&)> visit = [&](const std::string& f) {
        state[f] = 1;
        path.push_back(f);
        for (const std::string& g : uses[f]) {
            // Once a cycle is recorded, no further edges are followed; the open calls still unwind
            // and mark their folders done.
            if (!cycle.empty()) break;
            if (state[g] == 1) {
                for (auto it = std::find(path.begin(), path.end(), g); it != path.end(); ++it) cycle += *it + " -> ";
                cycle += g;
            } else if (state[g] == 0) {
                visit(g);
            }
        }
        path.pop_back();
        state[f] = 2;
    };
    for (const std::string& f : folders)
        if (state[f] == 0) visit(f);
    EXPECT_TRUE(cycle.empty()) << "include cycle: " << cycle;
}

TEST(Architecture, ShellNamesNoSlideAndModelHasNoQtGui)
{
    // Flags form_NN or FormNN with NN from 01 to 20, and any slides/ path; the word boundary keeps
    // form_021 from matching.
    const std::regex slideName(R"(form_(0[1-9]|1[0-9]|20)\b|\bForm(0[1-9]|1[0-9]|20)\b|slides/)");
    for (const auto& e : fs::recursive_directory_iterator(kSrc / "shell")) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            EXPECT_FALSE(std::regex_search(line, slideName)) << e.path().filename() << ":" << n << ": " << line;
        }
    }
    const std::set<std::string> model = {"platform", "shell", "slides", "qap"};
    // Flags includes from QtGui, QtWidgets or QtSvg, and bare class headers such as QImage or
    // QPainterPath; QString and other core headers pass.
    const std::regex gui(R"(^(QtGui|QtWidgets|QtSvg)/|^Q(Painter|Image|Font|Widget|Color|Pixmap|Svg)\w*$)");
    for (const Include& i : includesUnder(kSrc))
        if (model.contains(folderOf(i.file))) {
            EXPECT_FALSE(std::regex_search(i.target, gui)) << i.file << " includes " << i.target;
        }
}

TEST(Architecture, RendererAndPicturesIncludeNothingOfTheLecture)
{
    for (const Include& i : includesUnder(kSrc)) {
        const std::string from = folderOf(i.file);
        // Only render, pictures and fonts are checked here, and pictures may also not include
        // render.
        if (from != "render" && from != "pictures" && from != "fonts") continue;
        const std::string to = folderOf(i.target);
        EXPECT_TRUE(to != "shell" && to != "slides" && to != "probe" && to != "app") << i.file << " includes " << i.target;
        if (from == "pictures") {
            EXPECT_NE(to, "render") << i.file << " includes " << i.target;
        }
    }
}

} // namespace
