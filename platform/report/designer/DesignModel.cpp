// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignModel.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vyn::report {

// Holds the design being edited with its selection, clipboard and undo history, and supplies the
// defaults for new pages and text. Editing methods hand a function to apply, which runs it on a
// copy and either takes the whole result as one undo step or leaves the design as it was. Objects
// are looked up by name in m_design, not in the copy, so an edit that shifts objects within the
// copy must find their index again. Band edits restack the page, which can change band indexes.
// The selection is pruned after each accepted edit, undo and redo.
Page DesignDefaults::page()
{
    Page page;
    page.name = QStringLiteral("Strona1");
    page.pageSize = QPageSize(QPageSize::A4);
    page.orientation = QPageLayout::Portrait;
    page.margins = QMarginsF(10, 10, 10, 10);
    return page;
}

Font DesignDefaults::font()
{
    // 13 pixels at 96 dpi; Arial when installed, else the sans font shipped with the program.
    Font font;
    // 13 * 72 / 96 gives 9.75 points.
    font.size = 13 * 72.0 / 96.0;
    if (!QFontDatabase::families().contains(QStringLiteral("Arial")))
        font.family = QStringLiteral("DejaVu Sans");
    return font;
}

namespace {

// Tells whether a band or an object on any page has the name; object names are compared without
// regard to case.
bool nameUsed(const Design &d, const QString &name)
{
    if (d.band(name))
        return true;
    for (const Page &page : d.pages)
        for (const Band &band : page.bands)
            for (const Memo &memo : band.memos)
                if (memo.name.compare(name, Qt::CaseInsensitive) == 0)
                    return true;
    return false;
}

}   // namespace

DesignModel::DesignModel(const Design &design, QObject *parent) : QObject(parent), m_design(design)
{}

// Starts over with another design: the history goes, so undo cannot lead back to the previous one,
// but the clipboard stays and can be pasted into the new design. The signals come last, when all
// the state is already in place.
void DesignModel::reset(const Design &design)
{
    m_design = design;
    m_undo.clear();
    m_redo.clear();
    m_selection.clear();
    Q_EMIT changed();
    Q_EMIT selectionChanged({});
}

double DesignModel::snap(double value) const
{
    // Rounds to the nearest multiple of the grid, halves away from zero: on a grid of 4, 9 gives 8
    // and 10 gives 12. A grid of zero or less turns snapping off.
    return m_grid > 0 ? std::round(value / m_grid) * m_grid : value;
}

void DesignModel::select(const QString &name)
{
    setSelection({name});
}

void DesignModel::setSelection(const QStringList &names)
{
    // Names the design lacks and repeats are dropped, and the design's own spelling is stored.
    // Order counts in the comparison below: the same names in another order are a new selection.
    QStringList now;
    for (const QString &name : names)
        if (const Memo *memo = object(name); memo && !now.contains(memo->name, Qt::CaseInsensitive))
            now << memo->name;
    if (now == m_selection)
        return;
    m_selection = now;
    Q_EMIT selectionChanged(selected());
}

void DesignModel::toggleSelected(const QString &name)
{
    QStringList now = m_selection;
    // removeIf returns how many it took out; zero means the name was not selected, so it is added.
    if (now.removeIf([&](const QString &n) { return n.compare(name, Qt::CaseInsensitive) == 0; }) == 0)
        now << name;
    setSelection(now);
}

void DesignModel::pruneSelection()
{
    // Running the selection through setSelection again drops the names that no longer lead to an
    // object, and signals only if that changed something.
    setSelection(m_selection);
}

// Gives the first match by page, band and index, ignoring case, or an invalid place. The place
// describes m_design and goes stale with the next change.
ObjectPlace DesignModel::find(const QString &name) const
{
    if (name.isEmpty())
        return {};
    for (int p = 0; p < m_design.pages.size(); ++p) {
        const QList<Band> &bands = m_design.pages[p].bands;
        for (int b = 0; b < bands.size(); ++b)
            for (int i = 0; i < bands[b].memos.size(); ++i)
                if (bands[b].memos[i].name.compare(name, Qt::CaseInsensitive) == 0)
                    return {p, b, i};
    }
    return {};
}

const Memo *DesignModel::object(const QString &name) const
{
    const ObjectPlace at = find(name);
    return at.valid() ? &m_design.pages[at.page].bands[at.band].memos[at.index] : nullptr;
}

// Takes the place from m_design and uses it in the given copy. This holds only while the edit has
// not added, removed or reordered pages, bands or objects ahead of it in the copy.
Memo *DesignModel::objectIn(Design &design, const QString &name) const
{
    const ObjectPlace at = find(name);
    return at.valid() ? &design.pages[at.page].bands[at.band].memos[at.index] : nullptr;
}

int DesignModel::bandAt(int page, const QPointF &point) const
{
    if (page < 0 || page >= m_design.pages.size())
        return -1;
    const QList<Band> &bands = m_design.pages[page].bands;
    // The top edge belongs to the band and the bottom edge does not. A point in the space between
    // two bands gives -1, and x is not looked at.
    for (int b = 0; b < bands.size(); ++b)
        if (point.y() >= bands[b].top && point.y() < bands[b].top + bands[b].height)
            return b;
    return -1;
}

// Takes the lowest free number, so gaps are filled: with Tekst1 and Tekst3 in use, the base Tekst
// gives Tekst2. It sees m_design only, not names given within a running edit.
QString DesignModel::freeName(const QString &base) const
{
    for (int n = 1;; ++n)
        if (!nameUsed(m_design, base + QString::number(n)))
            return base + QString::number(n);
}

// The single way in for edits. A refused edit, one that changes nothing and one that leaves a
// duplicate name all return false, with the design, history and signals untouched.
bool DesignModel::apply(const std::function<bool(Design &)> &edit)
{
    Design next = m_design;
    if (!edit(next) || next == m_design || !next.duplicateName().isEmpty())
        return false;
    m_undo.append(std::move(m_design));
    // A new edit starts another branch, so the undone designs can no longer be redone.
    m_redo.clear();
    m_design = std::move(next);
    // Runs once m_design is the new design, so selectionChanged, if emitted, comes before changed
    // but already sees the new state.
    pruneSelection();
    Q_EMIT changed();
    return true;
}

// Edits the named objects in one undo step. One unknown name refuses the whole edit, including the
// objects already changed in the copy.
bool DesignModel::applyEach(const QStringList &names, const std::function<void(Memo &)> &edit)
{
    return !names.isEmpty() && apply([&](Design &d) {
        for (const QString &name : names) {
            Memo *memo = objectIn(d, name);
            if (!memo)
                return false;
            edit(*memo);
        }
        return true;
    });
}

namespace {

bool validBand(const Design &d, int page, int band)
{
    return page >= 0 && page < d.pages.size() && band >= 0 && band < d.pages[page].bands.size();
}

const char *baseName(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Text: return "Tekst";
    case ObjectKind::Picture: return "Obraz";
    case ObjectKind::Line: return "Linia";
    case ObjectKind::Rectangle: return "Prostokat";
    case ObjectKind::Barcode: return "Kod";
    }
    return "Obiekt";
}

QString bandBaseName(BandKind kind)
{
    // Indexed by the number of the kind, so the entries must stay in the order of BandKind and a
    // new kind needs an entry here.
    static const char *const names[] = {"ReportTitle", "Header",      "MasterData",   "DetailData",
                                        "PageFooter",  "PageHeader",  "ColumnHeader", "Footer",
                                        "GroupHeader", "GroupFooter", "Summary",      "CrossTable"};
    return QLatin1String(names[int(kind)]) + QStringLiteral("Band");
}

// Bands of a new design stack in this order of kinds.
int kindOrder(BandKind kind)
{
    static const BandKind order[] = {BandKind::PageHeader, BandKind::ReportTitle, BandKind::ColumnHeader,
                                     BandKind::Header,     BandKind::GroupHeader, BandKind::MasterData,
                                     BandKind::DetailData, BandKind::GroupFooter, BandKind::Footer,
                                     BandKind::CrossTable, BandKind::Summary,     BandKind::PageFooter};
    for (int i = 0; i < int(std::size(order)); ++i)
        if (order[i] == kind)
            return i;
    return 0;
}

// Bands in the order of their kinds, stacked from the top without gaps.
void restack(Page &page)
{
    // Bands of one kind keep their order by top, which addBand and moveBand rely on to place a
    // band among its kind.
    std::stable_sort(page.bands.begin(), page.bands.end(), [](const Band &a, const Band &b) {
        return kindOrder(a.kind) != kindOrder(b.kind) ? kindOrder(a.kind) < kindOrder(b.kind) : a.top < b.top;
    });
    double top = 0;
    for (Band &band : page.bands) {
        band.top = top;
        // Each band starts 10 below the end of the one before: heights 20, 30 and 15 give tops 0,
        // 30 and 70.
        top += band.height + 10;
    }
}

}   // namespace

// An empty name is filled in before the edit so that the object can be selected afterwards. A
// given name that is already taken is refused by apply.
bool DesignModel::insertObject(int page, int band, Memo memo)
{
    if (memo.name.isEmpty())
        memo.name = freeName(QLatin1String(baseName(memo.kind)));
    const QString name = memo.name;
    const bool done = apply([&](Design &d) {
        if (!validBand(d, page, band))
            return false;
        d.pages[page].bands[band].memos.append(memo);
        return true;
    });
    if (done)
        select(name);
    return done;
}

bool DesignModel::insertText(int page, int band, const QPointF &at, const QString &insert)
{
    if (!validBand(m_design, page, band))
        return false;
    const Band &target = m_design.pages[page].bands[band];
    Memo memo;
    memo.left = snap(at.x());
    // The point is in page coordinates, while an object's top counts from its band.
    memo.top = std::max(0.0, snap(at.y() - target.top));
    memo.width = 120;
    // The height is what is left of the band, kept between 8 and 20: top 3 in a band 15 high gives
    // 12, and top 12 gives 8.
    memo.height = std::min(20.0, std::max(target.height - memo.top, 8.0));
    memo.text = insert;
    memo.font = DesignDefaults::font();
    return insertObject(page, band, memo);
}

bool DesignModel::removeObjects(const QStringList &names)
{
    return !names.isEmpty() && apply([&](Design &d) {
        for (const QString &name : names) {
            const ObjectPlace at = find(name);
            if (!at.valid())
                return false;
            Band &band = d.pages[at.page].bands[at.band];
            // Removed by name, since earlier removals in this edit may have shifted the index that
            // find gave.
            band.memos.removeIf([&](const Memo &m) { return m.name.compare(name, Qt::CaseInsensitive) == 0; });
        }
        return true;
    });
}

bool DesignModel::moveObjects(const QStringList &names, double dx, double dy)
{
    // An object whose top leaves its band for another band of the page goes into that band.
    return !names.isEmpty() && apply([&](Design &d) {
        for (const QString &name : names) {
            const ObjectPlace at = find(name);
            if (!at.valid())
                return false;
            QList<Band> &bands = d.pages[at.page].bands;
            // The index is searched for in the copy, because objects moved earlier in this loop
            // may have left this band and shifted the rest.
            const qsizetype index =
                std::find_if(bands[at.band].memos.cbegin(), bands[at.band].memos.cend(),
                             [&](const Memo &m) { return m.name.compare(name, Qt::CaseInsensitive) == 0; })
                - bands[at.band].memos.cbegin();
            Memo memo = bands[at.band].memos[index];
            memo.left = snap(memo.left + dx);
            memo.top = snap(memo.top + dy);
            const double top = bands[at.band].top + memo.top;
            int target = at.band;
            // Compared by position on the page: in a band at 0 with height 20, an object moved to
            // top 35 lands in a band at 30 and gets top 5 there, before snapping. If no band
            // covers the position, it stays in its own band with the new top.
            if (memo.top < 0 || memo.top >= bands[at.band].height)
                for (int b = 0; b < bands.size(); ++b)
                    if (top >= bands[b].top && top < bands[b].top + bands[b].height)
                        target = b;
            if (target == at.band) {
                bands[at.band].memos[index] = memo;
                continue;
            }
            memo.top = std::max(0.0, snap(top - bands[target].top));
            bands[at.band].memos.removeAt(index);
            bands[target].memos.append(memo);
        }
        return true;
    });
}

bool DesignModel::resizeObjects(const QStringList &names, double dw, double dh)
{
    return applyEach(names, [&](Memo &memo) {
        // The resulting size is snapped, not the change: on a grid of 4, width 33 plus 4 gives 36.
        // Sizes stop at zero.
        memo.width = std::max(0.0, snap(memo.width + dw));
        memo.height = std::max(0.0, snap(memo.height + dh));
    });
}

bool DesignModel::setObject(const QString &name, const Memo &value)
{
    const bool done = setObjects({{name, value}});
    if (done)
        select(value.name);
    return done;
}

// Replaces whole objects in one undo step, and refuses them all if one is unknown or has no name.
// Duplicates are checked only at the end, so two objects can exchange names in one call.
bool DesignModel::setObjects(const QList<QPair<QString, Memo>> &values)
{
    // Found in the present design: a new name given to one does not hide another.
    return apply([&](Design &d) {
        for (const auto &[name, value] : values) {
            Memo *memo = objectIn(d, name);
            if (!memo || value.name.isEmpty())
                return false;
            *memo = value;
        }
        return !values.isEmpty();
    });
}

bool DesignModel::addBand(int page, BandKind kind)
{
    return apply([&](Design &d) {
        if (page < 0 || page >= d.pages.size())
            return false;
        Band band;
        band.kind = kind;
        band.name = freeName(bandBaseName(kind));
        band.height = 20;
        // After the bands of its kind already there.
        for (const Band &other : std::as_const(d.pages[page].bands))
            band.top = std::max(band.top, other.top + other.height + 1);
        d.pages[page].bands.append(band);
        restack(d.pages[page]);
        return true;
    });
}

bool DesignModel::removeBand(int page, int band)
{
    return apply([&](Design &d) {
        if (!validBand(d, page, band))
            return false;
        d.pages[page].bands.removeAt(band);
        restack(d.pages[page]);
        return true;
    });
}

bool DesignModel::setBand(int page, int band, const Band &value)
{
    return apply([&](Design &d) {
        if (!validBand(d, page, band) || value.name.isEmpty() || value.height < 0)
            return false;
        // A changed kind can move the band to another index, so the caller's index may then point
        // at a different band.
        d.pages[page].bands[band] = value;
        restack(d.pages[page]);
        return true;
    });
}

bool DesignModel::moveBand(int page, int band, bool up)
{
    return apply([&](Design &d) {
        const int other = band + (up ? -1 : 1);
        if (!validBand(d, page, band) || !validBand(d, page, other))
            return false;
        QList<Band> &bands = d.pages[page].bands;
        // Order between kinds is fixed, so only neighbours of the same kind can change places.
        if (kindOrder(bands[band].kind) != kindOrder(bands[other].kind))
            return false;
        // Swapping the tops is enough: restack sorts by them and then works out the real
        // positions.
        std::swap(bands[band].top, bands[other].top);
        restack(d.pages[page]);
        return true;
    });
}

bool DesignModel::addPage()
{
    return apply([&](Design &d) {
        Page page = DesignDefaults::page();
        page.name = freeName(QStringLiteral("Strona"));
        d.pages.append(page);
        return true;
    });
}

bool DesignModel::removePage(int page)
{
    // A design keeps at least one page.
    return apply([&](Design &d) {
        if (page < 0 || page >= d.pages.size() || d.pages.size() == 1)
            return false;
        d.pages.removeAt(page);
        return true;
    });
}

bool DesignModel::setPage(int page, const Page &value)
{
    return apply([&](Design &d) {
        if (page < 0 || page >= d.pages.size())
            return false;
        // Copied field by field so that the page keeps its own bands, whatever the given value
        // holds.
        Page &target = d.pages[page];
        target.name = value.name;
        target.pageSize = value.pageSize;
        target.orientation = value.orientation;
        target.margins = value.margins;
        target.exMargin = value.exMargin;
        return true;
    });
}

bool DesignModel::setOptions(const ReportOptions &options)
{
    return apply([&](Design &d) {
        d.options = options;
        return true;
    });
}

bool DesignModel::setVariables(const QList<Variable> &variables)
{
    return apply([&](Design &d) {
        d.variables = variables;
        return true;
    });
}

bool DesignModel::setDataSets(const QStringList &dataSets)
{
    return apply([&](Design &d) {
        d.dataSets = dataSets;
        return true;
    });
}

// The first name is the model for the others, so at least two are needed. Tops count from each
// object's band, so objects in different bands get equal offsets within them.
bool DesignModel::align(const QStringList &names, Align how)
{
    if (names.size() < 2)
        return false;
    return apply([&](Design &d) {
        const Memo *first = objectIn(d, names.first());
        if (!first)
            return false;
        const Memo model = *first;
        for (const QString &name : names.mid(1)) {
            Memo *memo = objectIn(d, name);
            if (!memo)
                return false;
            switch (how) {
            case Align::Left: memo->left = model.left; break;
            // Lines up the right edges: a model at 10 with width 100 puts an object 30 wide at 80.
            case Align::Right: memo->left = model.left + model.width - memo->width; break;
            case Align::Top: memo->top = model.top; break;
            case Align::Bottom: memo->top = model.top + model.height - memo->height; break;
            case Align::SameWidth: memo->width = model.width; break;
            case Align::SameHeight: memo->height = model.height; break;
            }
        }
        return true;
    });
}

bool DesignModel::copy()
{
    m_clipboard.clear();
    for (const QString &name : m_selection)
        m_clipboard << *object(name);
    return !m_clipboard.isEmpty();
}

bool DesignModel::paste()
{
    // Each copy goes to the band of its original (the first band of the first page when gone).
    const double step = m_grid > 0 ? m_grid : 4;
    QStringList pasted;
    const bool done = !m_clipboard.isEmpty() && apply([&](Design &d) {
        for (Memo memo : std::as_const(m_clipboard)) {
            const ObjectPlace at = find(memo.name);
            const int page = at.valid() ? at.page : 0;
            const int band = at.valid() ? at.band : 0;
            if (!validBand(d, page, band))
                return false;
            memo.name = QString();
            // The clipboard itself is not shifted, so pasting twice puts both copies at the same
            // offset from the original.
            memo.left += step;
            memo.top += step;
            // Free in the design, the copies pasted so far included.
            const QString base = QLatin1String(baseName(memo.kind));
            // Searches the copy d rather than calling freeName, which would give two pasted
            // objects of one kind the same name.
            for (int n = 1; memo.name.isEmpty(); ++n)
                if (!nameUsed(d, base + QString::number(n)))
                    memo.name = base + QString::number(n);
            pasted << memo.name;
            d.pages[page].bands[band].memos.append(memo);
        }
        return true;
    });
    if (done)
        setSelection(pasted);
    return done;
}

// Moves the present design onto one stack and takes the latest from the other; undo and redo
// differ only in which is which. With nothing to take, it does nothing and emits no signal.
void DesignModel::step(QList<Design> &from, QList<Design> &to)
{
    if (from.isEmpty())
        return;
    to.append(std::move(m_design));
    m_design = from.takeLast();
    pruneSelection();
    Q_EMIT changed();
}

void DesignModel::undo()
{
    step(m_undo, m_redo);
}

void DesignModel::redo()
{
    step(m_redo, m_undo);
}

}   // namespace vyn::report
