// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportEngine.h"
#include "ReportText.h"
#include "Figures.h"

#include "CrossTable.h"
#include "Convert.h"
#include "Expression.h"
#include "PdfWriter.h"
#include "Regional.h"
#include "TemplateXml.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

namespace vyn::report {

using detail::Aggregate;
using detail::Expression;
using detail::TextTemplate;

// The layout of one pass over every page of the design.

class Engine : public detail::Scope
{
public:
    // totalPages: per sheet, the pages of its numbering (the first pass's count); empty in one pass.
    // counting: the first of two passes, whose sheets are dropped once it has read the number of pages.
    Engine(Report &report, const QList<int> &totalPages, bool counting)
        : m_report(report),
          m_design(report.m_design),
          m_totalPages(totalPages),
          m_counting(counting)
    {
        for (const auto &[name, data] : report.m_data) {
            m_data.insert(name.toLower(), data.get());
            m_exactData.insert(name, data.get());
        }
    }

    void run(PreparedReport &out)
    {
        m_out = &out;
        for (const Page &page : m_design.pages)
            runPage(page);
    }

    // True when the run read the number of pages: only then does a second pass print anything else.
    bool askedTotals() const { return m_askedTotals; }

    // Per sheet of the last run, the number of pages of its numbering.
    QList<int> totals() const
    {
        QList<int> result;
        const int sheets = int(m_out->sheets.size());
        for (qsizetype r = 0; r < m_runStarts.size(); ++r) {
            const int end = r + 1 < m_runStarts.size() ? m_runStarts.at(r + 1) : sheets;
            for (int i = m_runStarts.at(r); i < end; ++i)
                result << end - m_runStarts.at(r);
        }
        return result;
    }

    // The data of a name, case-insensitive: the name as given and as the report was given it are
    // tried before a lower-case copy is made (a lookup per field of every row).
    ReportData *dataNamed(const QString &name) const
    {
        if (const auto it = m_exactData.constFind(name); it != m_exactData.constEnd())
            return it.value();
        const auto it = m_data.constFind(name);
        return it != m_data.constEnd() ? it.value() : m_data.value(name.toLower());
    }

    // detail::Scope
    bool field(const QString &dataSet, const QString &field, QVariant &value) override
    {
        ReportData *data = dataNamed(dataSet);
        if (!data || !data->hasField(field))
            return false;
        value = data->value(field);
        return true;
    }

    int bindField(const QString &dataSet, const QString &field) override
    {
        ReportData *data = dataNamed(dataSet);
        const int index = data ? data->indexOf(field) : -1;
        if (index < 0)
            return -1;
        m_bound.push_back({data, index});
        return int(m_bound.size()) - 1;
    }

    QVariant boundField(int handle) override
    {
        const BoundField &f = m_bound.at(size_t(handle));
        return f.data->valueAt(f.index);
    }

    bool name(const QString &name, QVariant &value) override
    {
        // Compared without a lower-case copy: [Line#] is read on every row.
        const auto is = [&name](QStringView other) { return name.compare(other, Qt::CaseInsensitive) == 0; };
        const int sheet = int(m_out->sheets.size()) - 1;
        if (is(u"line#") || is(u"line")) {   // first: read on every row
            value = m_frames.isEmpty() ? 0 : m_frames.last().line;
        } else if (is(u"page") || is(u"page#")) {
            value = sheet + 1 - m_pageBase;
        } else if (is(u"totalpages") || is(u"totalpages#")) {
            m_askedTotals = true;
            value = sheet >= 0 && sheet < m_totalPages.size() ? m_totalPages.at(sheet) : 0;
        } else if (is(u"date")) {
            value = m_report.m_now.date();
        } else if (is(u"time")) {
            value = m_report.m_now.time();
        } else if (!m_frames.isEmpty() && m_frames.last().data && m_frames.last().data->hasField(name)) {
            value = m_frames.last().data->value(name);
        } else if (m_report.m_values && m_report.m_values(name, value)) {
            return true;
        } else {
            return std::any_of(m_design.variables.cbegin(), m_design.variables.cend(),
                               [&is](const Variable &v) { return is(v.name); });
        }
        return true;
    }

    void problem(const QString &text) override
    {
        if (!m_report.m_problems.contains(text))
            m_report.m_problems << text;
    }

private:
    struct Instance
    {
        const Band *band = nullptr;
        ReportData *data = nullptr;
        double height = 0;
        QList<PlacedMemo> objects;   // tops relative to the band
        QString outline;
        bool usesPage = false;
    };
    struct Frame
    {
        ReportData *data = nullptr;
        int line = 0;
    };
    struct Repeated
    {
        const Band *band;
        ReportData *data;
    };
    // The aggregates of one argument text fed by a data band.
    struct Feed
    {
        std::vector<Aggregate *> aggregates;
    };
    struct BoundField
    {
        ReportData *data;
        int index;
    };

    // --- compiling --------------------------------------------------------------------

    // A design object compiled for a run: its text and the placed object its copies start from.
    struct Compiled
    {
        TextTemplate text;
        PlacedMemo placed;
        vyn::rtl::NumberFormat number;   // a number format read once (the figure's, when `figure`)
        bool figure = false;             // a field named as a figure, printed in that figure's format
    };

    // The placed object of a memo before its text, picture or barcode (tops relative to the band),
    // its style shared by every copy.
    PlacedMemo placedFrom(const Memo &memo)
    {
        PlacedMemo p;
        p.rect = QRectF(memo.left, memo.top, memo.width, memo.height);
        p.style = m_store->addStyle(PlacedStyle{memo.font, memo.fill, memo.frameColor, memo.frameWidth, memo.name,
                                                memo.alignment, memo.rotation, memo.frame, memo.kind, memo.wordWrap,
                                                memo.clipped, memo.keepAspect, QImage(), nullptr});
        return p;
    }

    // The memo's number format read once: its own, or the figure's its field names when it has none.
    static Compiled compiledFormat(const Memo &memo, Compiled c)
    {
        if (memo.format.kind == FormatKind::Number) {
            c.number = vyn::rtl::NumberFormat(memo.format.pattern);
        } else if (memo.format.kind == FormatKind::None && !memo.dataField.isEmpty()) {
            const vyn::rtl::Figure kind = vyn::rtl::figureOfField(memo.dataField);
            c.figure = kind != vyn::rtl::Figure::Number;
            if (c.figure)
                c.number = vyn::rtl::NumberFormat(vyn::rtl::figureFormat(kind, 6));
        }
        return c;
    }

    void compile(const Page &page)
    {
        m_texts.clear();
        m_expressions.clear();
        m_feeds.clear();
        m_owners.clear();
        m_pageUse.clear();
        for (const Band &band : page.bands) {
            bool usesPage = false;
            QList<Compiled> &compiled = m_texts[&band];
            compiled.reserve(band.memos.size());
            for (const Memo &memo : band.memos)
                compiled.append(compiledFormat(memo, Compiled{TextTemplate(), placedFrom(memo), {}, false}));
            for (qsizetype i = 0; i < band.memos.size(); ++i) {
                const Memo &memo = band.memos.at(i);
                if (memo.kind != ObjectKind::Text && memo.kind != ObjectKind::Barcode)
                    continue;
                TextTemplate &text = compiled[i].text;
                if (memo.expressions)
                    text.parse(memo.text);
                else
                    text.parts = {TextTemplate::Part{memo.text, nullptr}};
                for (const QString &error : std::as_const(text.errors))
                    problem(QStringLiteral("%1: %2").arg(memo.name, error));
                for (Aggregate *aggregate : text.aggregates())
                    attach(page, band, aggregate);
                usesPage = usesPage || (memo.expressions && memo.text.contains(u"Page", Qt::CaseInsensitive));
            }
            m_pageUse.insert(&band, usesPage);
            for (const QString *source : {&band.condition, &band.outlineText})
                if (!source->isEmpty()) {
                    auto expression = std::make_shared<Expression>();
                    QString error;
                    if (!expression->parse(*source, error))
                        problem(QStringLiteral("%1: błędne wyrażenie %2: %3").arg(band.name, *source, error));
                    m_expressions.insert(qMakePair(&band, source == &band.condition), expression);
                }
        }
    }

    // The bands whose output resets their aggregates: the footers.
    static bool ownsAggregates(const Band &band)
    {
        return band.kind == BandKind::Footer || band.kind == BandKind::GroupFooter || band.kind == BandKind::PageFooter;
    }

    // The data band an aggregate counts the rows of, and the band that resets it.
    void attach(const Page &page, const Band &owner, Aggregate *aggregate)
    {
        const Band *target = nullptr;
        if (!aggregate->band.isEmpty())
            target = page.band(aggregate->band);
        else if (owner.kind == BandKind::Footer)
            target = page.band(owner.footerOf);
        else if (owner.kind == BandKind::GroupFooter) {
            const Band *group = page.band(owner.footerOf);
            target = group ? page.band(group->headerOf) : nullptr;
        } else if (owner.kind == BandKind::GroupHeader)
            target = page.band(owner.headerOf);
        else if (owner.dataLevel() > 0)
            target = &owner;
        else
            for (const Band &b : page.bands)
                if (b.dataLevel() == 1 && (!target || b.top < target->top))
                    target = &b;
        if (!target || target->dataLevel() == 0) {
            problem(QStringLiteral("%1: brak pasma danych dla funkcji sumującej").arg(owner.name));
            return;
        }
        aggregate->reset();
        // Aggregates of one argument over one data band are fed its value worked out once a row.
        std::vector<Feed> &feeds = m_feeds[target];
        const auto same = std::find_if(feeds.begin(), feeds.end(), [aggregate](const Feed &f) {
            return f.aggregates.front()->source == aggregate->source;
        });
        if (same != feeds.end())
            same->aggregates.push_back(aggregate);
        else
            feeds.push_back(Feed{{aggregate}});
        if (ownsAggregates(owner))
            m_owners[&owner] << aggregate;
    }

    // --- the band structure ---------------------------------------------------------------

    QList<const Band *> sorted(const std::function<bool(const Band &)> &accept) const
    {
        QList<const Band *> result;
        for (const Band &b : m_page->bands)
            if (b.visible && accept(b))
                result << &b;
        std::stable_sort(result.begin(), result.end(), [](const Band *a, const Band *b) { return a->top < b->top; });
        return result;
    }

    const Band *first(BandKind kind) const
    {
        const auto found = sorted([kind](const Band &b) { return b.kind == kind; });
        return found.isEmpty() ? nullptr : found.first();
    }

    const Band *linked(BandKind kind, const QString &to, bool footer = false) const
    {
        const auto found =
            sorted([&](const Band &b) { return b.kind == kind && (footer ? b.footerOf : b.headerOf) == to; });
        return found.isEmpty() ? nullptr : found.first();
    }

    // The data bands one level down between this band and the next of its level or above.
    QList<const Band *> children(const Band &data) const
    {
        QList<const Band *> result;
        const auto all = sorted([](const Band &b) { return b.dataLevel() > 0; });
        const qsizetype at = all.indexOf(&data);
        for (qsizetype i = at + 1; i < all.size() && all.at(i)->dataLevel() > data.dataLevel(); ++i)
            if (all.at(i)->dataLevel() == data.dataLevel() + 1)
                result << all.at(i);
        return result;
    }

    // --- running the data ---------------------------------------------------------------

    void runPage(const Page &page)
    {
        m_page = &page;
        compile(page);
        m_left = page.margins.left() * kUnitsPerMm;
        m_top = page.margins.top() * kUnitsPerMm;
        m_pageFooter = first(BandKind::PageFooter);
        m_bottom = page.height() - page.margins.bottom() * kUnitsPerMm - (m_pageFooter ? m_pageFooter->height : 0);
        m_repeated.clear();
        // The title comes first on the first sheet, the page header under it.
        const Band *title = first(BandKind::ReportTitle);
        newSheet(!title);
        if (title) {
            output(*title, nullptr);
            pageHeaders();
        }
        for (const Band *master : sorted([](const Band &b) { return b.dataLevel() == 1; }))
            runData(*master);
        for (const Band *cross : sorted([](const Band &b) { return b.kind == BandKind::CrossTable; }))
            runCross(*cross);
        if (const Band *summary = first(BandKind::Summary))
            output(*summary, nullptr);
        finishSheet();
    }

    void runData(const Band &band)
    {
        ReportData *data = dataNamed(band.dataName);
        if (!data)
            return;
        data->begin();
        if (!data->first()) {
            data->end();
            return;
        }
        const QList<const Band *> groups =
            sorted([&band](const Band &b) { return b.kind == BandKind::GroupHeader && b.headerOf == band.name; });
        const QList<const Band *> details = children(band);
        QList<const Band *> footers;            // a group's footer or null, found once for every group it closes
        QList<const Expression *> conditions;   // a group's key, null for none
        for (const Band *group : groups) {
            footers << linked(BandKind::GroupFooter, group->name, true);
            conditions << expressionOf(*group, true);
        }
        m_frames << Frame{data, 0};
        openBlock(linked(BandKind::Header, band.name), band, data);
        QList<QVariant> keys(groups.size());
        int opened = 0;
        do {
            ++m_frames.last().line;
            const int changed = opened == 0 ? 0 : firstChange(conditions, keys);
            if (changed < opened) {
                // The footers show the last row of their group.
                data->prior();
                closeGroups(groups, footers, changed, opened, data);
                data->next();
                opened = changed;
            }
            for (int g = opened; g < groups.size(); ++g)
                openGroup(*groups.at(g), conditions.at(g), data, keys[g]);
            opened = int(groups.size());
            if (m_collapsed == 0 && (band.printIfDetailEmpty || details.isEmpty() || anyRows(details))) {
                beginKeep(band.keepTogether);
                output(band, data);
                for (const Band *detail : details)
                    runData(*detail);
                endKeep(band.keepTogether);
            }
            feed(band);
        } while (data->next());
        closeGroups(groups, footers, 0, opened, data);   // the cursor stays on the last row
        if (const Band *footer = linked(BandKind::Footer, band.name, true))
            output(*footer, data);
        m_repeated.removeLast();
        m_frames.removeLast();
        data->end();
    }

    // A cross-table's lines, each placed as a band of its own: a frame around every cell, the header
    // and total cells bold.
    void runCross(const Band &band)
    {
        ReportData *data = dataNamed(band.dataName);
        if (!data)
            return;
        data->begin();
        const QList<detail::CrossLine> lines = detail::crossTableLines(
            band.cross, *data, band.height,
            m_page->width() - (m_page->margins.left() + m_page->margins.right()) * kUnitsPerMm,
            [this](const QVariant &value, const DisplayFormat &format) { return display(value, format); });
        data->end();
        for (const detail::CrossLine &line : lines) {
            Instance item{&band, nullptr, line.height, {}, {}, false};
            for (const detail::CrossCell &cell : line.cells) {
                PlacedMemo p;
                p.rect = cell.rect.translated(m_left, 0);
                p.text = cell.text;
                m_store->setValue(p, cell.value);
                PlacedStyle &style = m_store->ownStyle(p);
                style.font = band.cross.font;
                style.font.bold = style.font.bold || cell.header;
                style.alignment = cell.alignment;
                style.frame = FrameAll;
                style.wordWrap = cell.header;
                style.name = band.name;
                item.objects << std::move(p);
            }
            put(item, false);
        }
    }

    bool anyRows(const QList<const Band *> &details)
    {
        for (const Band *detail : details)
            if (ReportData *d = dataNamed(detail->dataName); d && d->first())
                return true;
        return false;
    }

    // The band's condition (isCondition) or outline expression; null when it has none.
    const Expression *expressionOf(const Band &band, bool isCondition) const
    {
        if ((isCondition ? band.condition : band.outlineText).isEmpty())
            return nullptr;   // no lookup for the bands of no outline, nearly all
        const auto it = m_expressions.constFind(qMakePair(&band, isCondition));
        return it == m_expressions.constEnd() ? nullptr : it.value().get();
    }

    // A group's key in the current row, by its condition (found once for the run of its data).
    QVariant groupKey(const Expression *condition) { return condition ? condition->evaluate(*this) : QVariant(); }

    int firstChange(const QList<const Expression *> &conditions, QList<QVariant> &keys)
    {
        for (int g = 0; g < conditions.size(); ++g)
            if (groupKey(conditions.at(g)) != keys.at(g))
                return g;
        return int(conditions.size());
    }

    void openGroup(const Band &group, const Expression *condition, ReportData *data, QVariant &key)
    {
        key = groupKey(condition);
        beginKeep(group.keepTogether);
        if (m_collapsed == 0)
            openBlock(&group, group, data);
        else
            m_repeated << Repeated{nullptr, nullptr};
        if (group.drillDown && !group.expanded)
            ++m_collapsed;
    }

    // Groups from the innermost down to `from` end: footers, and keep-together blocks flushed.
    void closeGroups(const QList<const Band *> &groups, const QList<const Band *> &footers, int from, int opened,
                     ReportData *data)
    {
        for (int g = opened - 1; g >= from; --g) {
            const Band &group = *groups.at(g);
            if (group.drillDown && !group.expanded)
                --m_collapsed;
            const Band *footer = footers.at(g);
            if (footer && m_collapsed == 0 && (!group.drillDown || group.expanded))
                output(*footer, data);
            else if (footer)
                resetOwned(*footer);
            m_repeated.removeLast();
            endKeep(group.keepTogether);
        }
    }

    void feed(const Band &band)
    {
        const auto it = m_feeds.constFind(&band);
        if (it == m_feeds.constEnd())
            return;
        for (const Feed &f : it.value()) {
            double value = 0;
            if (f.aggregates.front()->value(*this, value))
                for (Aggregate *aggregate : f.aggregates)
                    aggregate->add(value);
        }
    }

    void resetOwned(const Band &band)
    {
        if (!ownsAggregates(band))
            return;   // no lookup for the other bands, most of those output
        const auto it = m_owners.constFind(&band);
        if (it != m_owners.constEnd())
            for (Aggregate *aggregate : it.value())
                aggregate->reset();
    }

    // A header opens a block of rows: it stays with the first row and comes again on new sheets.
    void openBlock(const Band *header, const Band &firstRow, ReportData *data)
    {
        if (header && header->keepWithData && m_keep == 0 && m_y + header->height + firstRow.height > m_bottom
            && m_hasRows)
            breakSheet();
        if (header)
            output(*header, data);
        m_repeated << Repeated{header && header->reprintOnNewPage ? header : nullptr, data};
    }

    // --- bands to objects ---------------------------------------------------------------

    // `compiled` is the format's pattern read once, when the caller has it.
    QString display(const QVariant &value, const DisplayFormat &format,
                    const vyn::rtl::NumberFormat *compiled = nullptr)
    {
        double number = 0;
        if (format.kind == FormatKind::Number && value.typeId() != QMetaType::QString && detail::toNumber(value, number)
            && value.isValid() && !value.isNull())
            return compiled ? compiled->text(number) : vyn::rtl::FormatFloat(format.pattern, number);
        if (format.kind == FormatKind::DateTime) {
            if (value.typeId() == QMetaType::QDate)
                return vyn::rtl::FormatDateTime(format.pattern, value.toDate());
            if (value.typeId() == QMetaType::QDateTime)
                return vyn::rtl::FormatDateTime(format.pattern, value.toDateTime());
            if (value.typeId() == QMetaType::QTime)
                return vyn::rtl::FormatDateTime(format.pattern, QDateTime(QDate(1899, 12, 30), value.toTime()));
        }
        return vyn::rtl::VarToStr(value);
    }

    // A number of a field named as a price, quantity, amount or percent, without a format of the
    // memo's own, shows as that kind of figure does in the lists; null for any other value. `c` the
    // memo's compiled form, which knows its figure (none for a band of another page).
    static QString figure(const QVariant &value, const Memo &memo, const Compiled *c)
    {
        double number = 0;
        if (memo.format.kind != FormatKind::None || !value.isValid() || value.isNull()
            || value.typeId() == QMetaType::QString || !detail::toNumber(value, number))
            return QString();
        if (c)
            return c->figure ? c->number.text(number) : QString();
        const vyn::rtl::Figure kind = vyn::rtl::figureOfField(memo.dataField);
        return kind == vyn::rtl::Figure::Number ? QString() : vyn::rtl::formatFigure(kind, number, 6);
    }

    // The text; `value` gets the value when the text is one field or one insert alone.
    QString text(const Memo &memo, const TextTemplate &text, const Compiled *c, ReportData *data,
                 QVariant *value = nullptr)
    {
        const vyn::rtl::NumberFormat *number = c && !c->figure ? &c->number : nullptr;
        if (!memo.dataField.isEmpty()) {
            ReportData *source = memo.dataSet.isEmpty() ? data : dataNamed(memo.dataSet);
            QVariant v = source ? source->value(memo.dataField) : QVariant();
            QString shown = source ? figure(v, memo, c) : QString();
            if (source && shown.isNull())
                shown = display(v, memo.format, number);
            if (value)
                value->swap(v);
            return shown;
        }
        if (text.isLiteral())
            return text.parts.isEmpty() ? QString() : text.parts.first().literal;
        if (value && text.parts.size() == 1 && text.parts.first().expression) {
            QVariant v = text.parts.first().expression->evaluate(*this);
            value->swap(v);   // the caller's value is empty: swapped in, not assigned
            return display(*value, memo.format, number);
        }
        QString result;
        for (const TextTemplate::Part &part : text.parts)
            result += part.expression ? display(part.expression->evaluate(*this), memo.format, number) : part.literal;
        return result;
    }

    QImage picture(const Memo &memo, ReportData *data)
    {
        QByteArray bytes = memo.picture;
        if (!memo.dataField.isEmpty()) {
            ReportData *source = memo.dataSet.isEmpty() ? data : dataNamed(memo.dataSet);
            bytes = source ? source->value(memo.dataField).toByteArray() : QByteArray();
        }
        if (bytes.isEmpty())
            return {};
        const QImage image = QImage::fromData(bytes);
        if (image.isNull())
            problem(QStringLiteral("%1: nieczytelny obraz").arg(memo.name));
        return image;
    }

    Instance instance(const Band &band, ReportData *data)
    {
        Instance result{&band, data, band.height, {}, {}, m_pageUse.value(&band)};
        result.objects.reserve(band.memos.size());
        result.height = build(band, data, result.objects, result.outline);
        return result;
    }

    // The band's objects appended to `objects` (tops relative to the band, moved down by `top`) and its
    // outline text; returns the band's height.
    double build(const Band &band, ReportData *data, QList<PlacedMemo> &objects, QString &outlineText, double top = 0)
    {
        double height = band.height;
        m_frames << Frame{data, m_frames.isEmpty() ? 0 : m_frames.last().line};
        // The band's compiled objects, one a memo (none for a band of another page: empty texts).
        static const QList<Compiled> none;
        const auto found = m_texts.constFind(&band);
        const QList<Compiled> &compiled = found == m_texts.constEnd() ? none : found.value();
        static const TextTemplate empty;
        for (qsizetype i = 0; i < band.memos.size(); ++i) {
            const Memo &memo = band.memos.at(i);
            if (!memo.visible)
                continue;
            const Compiled *c = i < compiled.size() ? &compiled.at(i) : nullptr;
            const TextTemplate &compiledText = c ? c->text : empty;
            // Its box and shared style from its compiled form; text, value and graphic start empty.
            PlacedMemo &p = objects.emplace_back();
            if (c) {
                p.rect = c->placed.rect;
                p.style = c->placed.style;
            } else {
                p = placedFrom(memo);
            }
            p.rect.translate(m_left, top);
            switch (memo.kind) {
            case ObjectKind::Text: {
                QVariant value;   // kept only when an export writes it as itself
                p.text = text(memo, compiledText, c, data, &value);
                if (m_report.m_beforePrint) {
                    const QString before = p.text;
                    m_report.m_beforePrint(memo, p.text);
                    if (p.text != before)
                        value = QVariant();
                }
                if (const int type = keptType(value); type != QMetaType::UnknownType)
                    m_store->keep(p, value, type);
                if (memo.stretch && !p.text.isEmpty()) {
                    const QFontMetricsF metrics(qFont(memo.font), measureDevice());
                    const QRectF need = metrics.boundingRect(QRectF(0, 0, std::max(1.0, memo.width - 2 * kGapX), 1e6),
                                                             textFlags(memo), p.text);
                    p.rect.setHeight(std::max(memo.height, std::ceil(need.height()) + 2));
                }
                break;
            }
            case ObjectKind::Picture: m_store->setPicture(p, picture(memo, data)); break;
            case ObjectKind::Barcode: {
                p.text = text(memo, compiledText, c, data);
                QString error;
                m_store->setBarcode(p,
                                    makeBarcode(memo.barcodeType, p.text, memo.barcodeText, error, memo.barcodeRatio));
                if (!p.barcode())
                    problem(QStringLiteral("%1: %2").arg(memo.name, error));
                break;
            }
            case ObjectKind::Line:
            case ObjectKind::Rectangle: break;
            }
            if (memo.stretch || band.stretch)
                height = std::max(height, p.rect.bottom() - top);
        }
        if (const Expression *outline = expressionOf(band, false))
            outlineText = vyn::rtl::VarToStr(outline->evaluate(*this));
        m_frames.removeLast();
        return height;
    }

    // A band of one column whose height is its own, outside a keep-together block: where it goes is
    // known before its objects are made, so they are made on the sheet itself.
    bool placesDirectly(const Band &band) const
    {
        return m_keep == 0 && band.columns <= 1 && !band.stretch
            && std::none_of(band.memos.cbegin(), band.memos.cend(), [](const Memo &m) { return m.stretch; });
    }

    void putDirectly(const Band &band, ReportData *data)
    {
        if (m_y + band.height > m_bottom && m_hasRows)
            breakSheet();
        m_columnBand = nullptr;
        m_rowTop = m_y;
        m_column = 1;
        QString outline;
        build(band, data, m_out->sheets.last().memos, outline, m_y);
        if (!outline.isEmpty())
            m_out->outline << OutlineEntry{outline, int(m_out->sheets.size()) - 1, m_y, outlineLevel()};
        m_y += band.height;
        m_hasRows = m_hasRows || (band.kind != BandKind::Header && band.kind != BandKind::GroupHeader);
    }

    // --- placing on sheets --------------------------------------------------------------

    void output(const Band &band, ReportData *data)
    {
        if (!band.visible)
            return;
        if (band.startNewPage && m_hasRows && m_keep == 0) {
            m_restartPending = band.resetPageNumbers;
            breakSheet();
        } else if (band.startNewPage && band.resetPageNumbers && !m_hasRows) {
            restartNumbers();
        }
        if (placesDirectly(band)) {
            putDirectly(band, data);
        } else {
            Instance item = instance(band, data);
            if (m_keep > 0)
                m_pending << std::move(item);
            else
                put(item, true);
        }
        resetOwned(band);
    }

    void put(Instance &item, bool current)
    {
        const Band &band = *item.band;
        if (band.columns > 1 && m_columnBand == &band && m_column < band.columns) {
            // The next column of the row: beside the one before, the row as tall as its tallest.
            add(item, m_rowTop, m_column * band.columnWidth);
            m_y = std::max(m_y, m_rowTop + item.height);
            ++m_column;
            return;
        }
        if (m_y + item.height > m_bottom && m_hasRows) {
            breakSheet();
            if (current && item.usesPage)
                item = instance(*item.band, item.data);
        }
        m_columnBand = band.columns > 1 ? &band : nullptr;
        m_rowTop = m_y;
        m_column = 1;
        add(item, m_y);
        m_y += item.height;
        m_hasRows = m_hasRows || (item.band->kind != BandKind::Header && item.band->kind != BandKind::GroupHeader);
    }

    // Moves the item's objects onto the current sheet at `y` (and `x` right); its height and outline
    // stay.
    void add(Instance &item, double y, double x = 0)
    {
        if (item.band != m_columnBand)
            m_columnBand = nullptr;   // any other band ends a row of columns
        Sheet &sheet = m_out->sheets.last();
        for (PlacedMemo &p : item.objects) {
            p.rect.translate(x, y);
            sheet.memos << std::move(p);
        }
        item.objects.clear();
        if (!item.outline.isEmpty())
            m_out->outline << OutlineEntry{item.outline, int(m_out->sheets.size()) - 1, y, outlineLevel()};
    }

    int outlineLevel() const
    {
        int level = 0;
        for (const Repeated &r : m_repeated)
            level += r.band && r.band->kind == BandKind::GroupHeader ? 1 : 0;
        return level;
    }

    void beginKeep(bool keep)
    {
        if (keep)
            ++m_keep;
    }

    // The block goes to a new sheet when it does not fit the rest of this one but fits a sheet.
    void endKeep(bool keep)
    {
        if (!keep || --m_keep > 0)
            return;
        double height = 0;
        for (const Instance &item : std::as_const(m_pending))
            height += item.height;
        if (m_hasRows && m_y + height > m_bottom && height <= m_bottom - m_top)
            breakSheet();
        QList<Instance> pending;
        pending.swap(m_pending);
        for (Instance &item : pending)
            put(item, false);
    }

    void breakSheet()
    {
        finishSheet();
        newSheet();
        for (const Repeated &r : std::as_const(m_repeated))
            if (r.band) {
                Instance item = instance(*r.band, r.data);
                item.outline.clear();   // a repeated header is no new outline entry
                add(item, m_y);
                m_y += item.height;
            }
    }

    void newSheet(bool headers = true)
    {
        // A sheet holds about as many objects as the last one: no regrowth of the list per sheet.
        const qsizetype expected = m_out->sheets.isEmpty() ? 0 : m_out->sheets.constLast().memos.size();
        // A counting pass that has read the number of pages is printed again: only the count of its
        // sheets is kept, and the last sheet's objects make room for the next (no fresh memory).
        QList<PlacedMemo> memos;
        if (m_counting && m_askedTotals && !m_out->sheets.isEmpty()) {
            memos.swap(m_out->sheets.last().memos);
            memos.clear();
        }
        m_out->sheets << Sheet{std::move(memos), m_page->pageSize, m_page->orientation, m_store};
        m_out->sheets.last().memos.reserve(expected);
        m_y = m_top;
        m_hasRows = false;
        m_columnBand = nullptr;
        if (m_restartPending) {
            m_restartPending = false;
            restartNumbers();
        }
        if (headers)
            pageHeaders();
    }

    // The current sheet is page 1 of a new numbering.
    void restartNumbers()
    {
        m_pageBase = int(m_out->sheets.size()) - 1;
        if (m_runStarts.last() != m_pageBase)
            m_runStarts << m_pageBase;
    }

    void pageHeaders()
    {
        for (const BandKind kind : {BandKind::PageHeader, BandKind::ColumnHeader})
            if (const Band *band = first(kind)) {
                Instance item = instance(*band, nullptr);
                add(item, m_y);
                m_y += item.height;
            }
    }

    void finishSheet()
    {
        if (m_pageFooter) {
            Instance footer = instance(*m_pageFooter, nullptr);
            add(footer, m_bottom);
            resetOwned(*m_pageFooter);
        }
    }

    Report &m_report;
    const Design &m_design;
    const QList<int> m_totalPages;
    const bool m_counting;
    PreparedReport *m_out = nullptr;
    const std::shared_ptr<PlacedStore> m_store = std::make_shared<PlacedStore>();   // of every sheet of the run
    int m_pageBase = 0;                                                             // the sheet that is page 1
    bool m_restartPending = false;                                                  // the next sheet is page 1
    QList<int> m_runStarts{0};                                                      // the first sheet of each numbering
    QHash<QString, ReportData *> m_data;                                            // by lower-case name
    QHash<QString, ReportData *> m_exactData;                                       // by the name as given
    const Page *m_page = nullptr;

    QHash<const Band *, QList<Compiled>> m_texts;                                  // a band's, one a memo in its order
    QHash<QPair<const Band *, bool>, std::shared_ptr<Expression>> m_expressions;   // (band, is condition)
    QHash<const Band *, std::vector<Feed>> m_feeds;
    QHash<const Band *, QList<Aggregate *>> m_owners;
    QHash<const Band *, bool> m_pageUse;

    std::vector<BoundField> m_bound;   // the fields bound by the expressions (bindField)
    QList<Frame> m_frames;
    QList<Repeated> m_repeated;
    QList<Instance> m_pending;
    int m_keep = 0;
    int m_collapsed = 0;
    const Band *m_pageFooter = nullptr;
    // The row of columns being filled: its band, its top and the next column.
    const Band *m_columnBand = nullptr;
    double m_rowTop = 0;
    int m_column = 0;
    double m_left = 0;
    double m_top = 0;
    double m_bottom = 0;
    double m_y = 0;
    bool m_hasRows = false;
    bool m_askedTotals = false;
};

namespace detail {

LayoutPass layOut(Report &report, const QList<int> &totalPages, bool counting, PreparedReport &out)
{
    Engine engine(report, totalPages, counting);
    engine.run(out);
    return {engine.totals(), engine.askedTotals()};
}

}   // namespace detail

}   // namespace vyn::report
