// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design a template designer edits: the report's Design with an undo history of whole
// designs (templates are small), the current object and the editing operations. Every change
// goes through apply() and leaves one undo step; changes that would break the design's rules
// (a name used twice, a band of an unknown page) are refused and leave no step.

#include "ReportModel.h"
#include "vynreport_export.h"

#include <QObject>
#include <QPointF>

#include <functional>

namespace vyn::report {

// Defaults of a new design: A4 portrait, margins 10 mm; new texts use the default font.
struct VYNREPORT_EXPORT DesignDefaults
{
    static Page page();
    static Font font();
};

// Where an object is: page, band and index within the band.
struct ObjectPlace
{
    int page = -1;
    int band = -1;
    int index = -1;
    bool valid() const { return page >= 0 && band >= 0 && index >= 0; }
};

class VYNREPORT_EXPORT DesignModel : public QObject
{
    Q_OBJECT

public:
    explicit DesignModel(const Design &design = {}, QObject *parent = nullptr);

    const Design &design() const { return m_design; }
    // Replaces the design and clears the history.
    void reset(const Design &design);

    // Snap grid in report units (0: none); positions from mouse and keyboard land on it.
    void setGrid(double grid) { m_grid = grid; }
    double grid() const { return m_grid; }
    double snap(double value) const;

    // The selected objects, the current one (the property editor's, the align tools' model)
    // first; selected() is the current object's name ("" when none).
    QString selected() const { return m_selection.value(0); }
    const QStringList &selection() const { return m_selection; }
    // Selects the object alone (none for "" or an unknown name).
    void select(const QString &name);
    // Selects the known objects of the list, in its order.
    void setSelection(const QStringList &names);
    // Adds the object to the selection, or takes it out when it is in.
    void toggleSelected(const QString &name);
    ObjectPlace find(const QString &name) const;
    const Memo *object(const QString &name) const;
    // The band that contains the point (report units from the page's top-left): none = -1.
    int bandAt(int page, const QPointF &point) const;
    // A name no band or object uses yet: base followed by the lowest free number.
    QString freeName(const QString &base) const;

    // ---- Operations (each one undo step; false when refused) ----
    // Inserts into the band; an empty name gets a free one. The new object becomes current.
    bool insertObject(int page, int band, Memo memo);
    // A text object showing `insert` ("[dokument."numer"]") at the point inside the band.
    bool insertText(int page, int band, const QPointF &at, const QString &insert);
    bool removeObject(const QString &name) { return removeObjects({name}); }
    bool moveObject(const QString &name, double dx, double dy) { return moveObjects({name}, dx, dy); }
    bool resizeObject(const QString &name, double dw, double dh) { return resizeObjects({name}, dw, dh); }
    // The same for several objects in one step; refused when one of them is unknown.
    bool removeObjects(const QStringList &names);
    bool moveObjects(const QStringList &names, double dx, double dy);
    bool resizeObjects(const QStringList &names, double dw, double dh);
    // Replaces the object (its new name must stay unique) and selects it.
    bool setObject(const QString &name, const Memo &memo);
    // Replaces several objects, each found by its present name, in one step.
    bool setObjects(const QList<QPair<QString, Memo>> &values);
    bool addBand(int page, BandKind kind);
    bool removeBand(int page, int band);
    bool setBand(int page, int band, const Band &value);
    // Swaps the band with its neighbour of the same kind above (up) or below (nested groups
    // print outer first); false when there is none.
    bool moveBand(int page, int band, bool up);
    bool addPage();
    bool removePage(int page);
    bool setPage(int page, const Page &value);   // paper, orientation, margins (bands are kept)
    bool setOptions(const ReportOptions &options);
    bool setVariables(const QList<Variable> &variables);
    bool setDataSets(const QStringList &dataSets);
    // Aligns the named objects to the first one's edge or size.
    enum class Align { Left, Right, Top, Bottom, SameWidth, SameHeight };
    bool align(const QStringList &names, Align how);
    // Copy keeps the selected objects; paste inserts them into their bands under free names,
    // one grid step lower right, and selects them.
    bool copy();
    bool paste();

    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    void undo();
    void redo();

Q_SIGNALS:
    void changed();
    // The current object changed, or the selection did (name: the current object).
    void selectionChanged(const QString &name);

private:
    // Runs the edit on a copy; keeps it as one step when it returns true and the names stay unique.
    bool apply(const std::function<bool(Design &)> &edit);
    // Runs the edit on each named object of the copy; false when one is unknown.
    bool applyEach(const QStringList &names, const std::function<void(Memo &)> &edit);
    // Drops names of objects that are gone from the selection.
    void pruneSelection();
    Memo *objectIn(Design &design, const QString &name) const;
    // Takes the last design of `from`, keeping the present one in `to`.
    void step(QList<Design> &from, QList<Design> &to);

    Design m_design;
    QList<Design> m_undo;
    QList<Design> m_redo;
    QStringList m_selection;
    QList<Memo> m_clipboard;
    double m_grid = 4;
};

}   // namespace vyn::report
