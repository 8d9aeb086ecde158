/*
 * Runs a script line by line against a lecture driven by a virtual pacer. Each line is trimmed,
 * and blank lines and lines starting with '#' are skipped. The first word selects dump, render,
 * during or an input command (key, click, button, close). Input commands become InputEvents
 * delivered to the lecture's screen. `during` queues an event to be injected at the Nth pump of
 * the next input command, so pending_, the pacer's pump count and its scheduled events are handled
 * together in deliver. The first failing line ends the run with exit code 2.
 */
#include "slides/registry.h"
#include "probe/probe.h"

#include <QImage>
#include <QPainter>

#include "probe/json.h"
#include "render/render.h"

namespace probe {

using platform::InputEvent;

namespace {

// Largest width and height a render command accepts.
constexpr int kMaxImageSide = 16384;
constexpr int kMaxPoint = 1000000;  // twips either way of a window's corner

// Returns nothing when QString::toInt rejects the text, for example "12a", an empty string or a
// value outside int.
std::optional<int> toInt(const QString& s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Accepts "formmain", "form_thanks" and the seven-character names "form_NN" whose last two
// characters parse to 1..20, e.g. "form_07" gives 7 and passes, while "form_21" fails.
bool knownWindow(const QString& name)
{
    if (name == u"formmain" || name == u"form_thanks") return true;
    if (name.size() != 7 || !name.startsWith(u"form_")) return false;
    const auto n = toInt(name.right(2));
    return n && *n >= 1 && *n <= 20;
}

} // namespace

// pacer_ is built from lecture_.screen(), which relies on lecture_ being declared before pacer_.
// The screen is given the pacer before start(), so whatever start() does already runs on the
// virtual clock.
Probe::Probe() : lecture_(std::make_unique<shell::RecordingDesktop>(), slides::makeSlide), pacer_(lecture_.screen())
{
    lecture_.screen().setPacer(&pacer_);
    lecture_.start();
}

int Probe::run(QTextStream& script, QTextStream& out, QTextStream& err)
{
    // Blank and comment lines are counted too, so the reported number matches the script's own
    // lines.
    int lineNo = 0;
    while (!script.atEnd()) {
        const QString line = script.readLine();
        ++lineNo;
        if (auto why = runLine(line, out)) {
            // Output produced so far is flushed before the error, so it appears ahead of the
            // message.
            out.flush();
            err << "error: line " << lineNo << ": " << *why << '\n';
            err.flush();
            return 2;
        }
        out.flush();
    }
    return 0;
}

std::optional<QString> Probe::parseInput(const QStringList& w, InputEvent& e)
{
    // runLine only passes non-empty word lists, so w[0] exists.
    const QString& cmd = w[0];
    if (cmd == u"key") {
        if (w.size() != 2) return QStringLiteral("usage: key VK");
        const auto vk = toInt(w[1]);
        if (!vk || *vk < 1 || *vk > 254) return QStringLiteral("bad virtual-key code '%1' (1..254)").arg(w[1]);
        e = InputEvent::key(*vk);
        return std::nullopt;
    }
    if (cmd == u"click") {
        if (w.size() != 2 && w.size() != 4) return QStringLiteral("usage: click WINDOW [X Y]");
        if (!knownWindow(w[1])) return QStringLiteral("unknown window '%1'").arg(w[1]);
        // The default point is 15 twips right of and below the client area's corner.
        int x = 15, y = 15;
        if (w.size() == 4) {
            const auto px = toInt(w[2]), py = toInt(w[3]);
            const auto outside = [](std::optional<int> v) { return !v || *v < -kMaxPoint || *v > kMaxPoint; };
            if (outside(px) || outside(py))
                return QStringLiteral("bad point '%1 %2'").arg(w[2], w[3]);
            x = *px;
            y = *py;
        }
        const platform::Form* f = lecture_.screen().window(w[1]);
        // Converts the point from the client area to screen coordinates: with left 100, clientLeft
        // 4 and x 15, the press lands at 119.
        e = InputEvent::press(f->left() + f->clientLeft() + x, f->top() + f->clientTop() + y);
        return std::nullopt;
    }
    if (cmd == u"button") {
        if (w.size() != 2 || (w[1] != u"hide" && w[1] != u"show")) return QStringLiteral("usage: button hide|show");
        e = InputEvent::click(QStringLiteral("formmain"), w[1] == u"hide" ? QStringLiteral("cmdHideDesktopIcons")
                                                                          : QStringLiteral("cmdShowDesktopIcons"));
        return std::nullopt;
    }
    if (cmd == u"close") {
        if (w.size() != 1) return QStringLiteral("usage: close");
        e = InputEvent::close();
        return std::nullopt;
    }
    return QStringLiteral("unknown command '%1'").arg(cmd);
}

std::optional<QString> Probe::runLine(const QString& line, QTextStream& out)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u'#')) return std::nullopt;
    const QStringList w = t.split(u' ', Qt::SkipEmptyParts);
    // After trimming, t is non-empty and starts with a non-space, so split yields at least one
    // word.
    const QString& cmd = w[0];

    if (cmd == u"dump") {
        if (w.size() != 1) return QStringLiteral("usage: dump");
        out << dumpJson(lecture_) << '\n';
        return std::nullopt;
    }
    if (cmd == u"render") {
        if (w.size() != 2 && w.size() != 4) return QStringLiteral("usage: render FILE [W H]");
        int width = 1024, height = 768;
        if (w.size() == 4) {
            const auto pw = toInt(w[2]), ph = toInt(w[3]);
            if (!pw || !ph || *pw < 1 || *ph < 1 || *pw > kMaxImageSide || *ph > kMaxImageSide)
                return QStringLiteral("bad size '%1 %2' (1..%3)").arg(w[2], w[3]).arg(kMaxImageSide);
            width = *pw;
            height = *ph;
        }
        const QImage image = render::renderImage(lecture_.screen(), width, height);
        if (!image.save(w[1], "PNG")) return QStringLiteral("cannot write '%1'").arg(w[1]);
        return std::nullopt;
    }
    if (cmd == u"during") {
        if (w.size() < 3) return QStringLiteral("usage: during N COMMAND");
        const auto n = toInt(w[1]);
        if (!n || *n < 1) return QStringLiteral("bad pump number '%1' (N >= 1)").arg(w[1]);
        InputEvent e;
        // The queued command is parsed now, so a bad one is reported against this `during` line
        // and not later.
        if (auto why = parseInput(w.mid(2), e)) return QStringLiteral("during: ") + *why;
        // Several `during` lines accumulate. All of them wait for the next input command.
        pending_.push_back({*n, e});
        return std::nullopt;
    }
    InputEvent e;
    if (auto why = parseInput(w, e)) return why;
    deliver(e);
    return std::nullopt;
}

// Example: if pumps() is 40 and a `during 3` is pending, the event is scheduled for pump 43,
// counted from this command's start.
void Probe::deliver(const InputEvent& e)
{
    // `during` input goes to the pumps of this command, counted from its start.
    const long long base = pacer_.pumps();
    for (const Scheduled& s : pending_) pacer_.schedule(base + s.pump, s.event);
    // pending_ is moved out and then cleared, so it is empty while e runs. The copy allows the
    // events to be put back.
    const std::vector<Scheduled> waiting = std::move(pending_);
    pending_.clear();

    lecture_.screen().deliver(e);

    if (!pacer_.hasScheduled()) return;
    if (pacer_.pumps() == base) {
        // The command did not pump: the input waits for the next one that does.
        pacer_.takeScheduled();
        pending_ = waiting;
        return;
    }
    // The command ended before reaching the pump: the input arrives right after it.
    for (const InputEvent& late : pacer_.takeScheduled()) lecture_.screen().deliver(late);
}

} // namespace probe
