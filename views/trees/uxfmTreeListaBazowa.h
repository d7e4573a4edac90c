// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfmTreeListaBazowa: the base of trees that show several registers side by side. Each register
// (TTreeEwidencja) is a top-level node; its records, read from the register's view with its own
// conditions and order (or taken from fixed values), are its children. A derived frame declares its
// registers in its constructor and refines them through DodajWarunki and OnGetTreeDbRecord:
//
//     TxfmNaprawy::TxfmNaprawy(int l, int s, const TAppMapa *p, QWidget *o) : TxfmTreeListaBazowa(l, s, p, o)
//     {
//         TTreeEwidencja *e = DodajEwidencje(1, IDX("MI_NPR"), IDX("MI_NPR"), "NAZWA", "Naprawy", {}, {{"TYP", "0"}}, {});
//         e->AddRecAction("Zamknij", "Zamknij naprawę", 12);
//         e->MultiSelect = true;
//     }
//
// AfterCreate fills the tree. Records are added, edited, cloned and deleted through each register's
// logic object (AppIF->Logs at LogicIndex); actions of a register go to OnAction, offered in the
// popup, on the action button and in the button column. The detail grid shows the columns of
// DetailFields of the focused record.

#include "pkgXViews_export.h"
#include "TreeList.h"
#include "uvynFrame.h"
#include "uvynSql.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPixmap;
class QSplitter;
class QStandardItemModel;
class QToolButton;

namespace vyn::widgets {
class GridControl;
class GridTableView;
}   // namespace vyn::widgets

class TvynView;

using TAppMapa = std::map<QString, QString>;

struct PKGXVIEWS_EXPORT TTreeAction
{
    QString Name;   // also the menu entry's name: a valid identifier
    QString Caption;
    int Kind = 0;          // 0 register action, 1 record action
    int ImageIndex = -1;   // in the application's 16-pixel action images
};

class PKGXVIEWS_EXPORT TTreeEwidencja : public vyn::widgets::TreeNodeData
{
public:
    ~TTreeEwidencja() override;

    void AddEwAction(const QString &name, const QString &caption, int imageIndex);
    void AddRecAction(const QString &name, const QString &caption, int imageIndex);
    // Replaces an earlier text of the same id.
    void AddCustomValue(int id, const QString &text);

    int Id = 0;
    int SqlIndex = 0;
    TvynView *View = nullptr;   // not owned
    int LogicIndex = 0;
    QString DisplayField;
    QString Caption;
    TAppMapa AddValues;
    TAppMapa Properties;   // "IMAGE_INDEX": the register node's image
    TvynConditions Conditions;
    TvynConditions RefreshConditions;
    QString DetailFields;   // comma-separated columns of the detail grid
    int RecordCount = 0;
    QString LastSql;
    bool MultiSelect = false;
    QString OrderBy;
    std::vector<TTreeAction> Actions;
    std::map<QString, QString> CustomValues;   // decimal id -> text, used without a view
};

class PKGXVIEWS_EXPORT TRecordNode : public vyn::widgets::TreeNodeData
{
public:
    TRecordNode(int id, const QString &text) : Id(id), Text(text) {}
    ~TRecordNode() override;

    int Id = 0;
    QString Text;
};

class PKGXVIEWS_EXPORT TxfmTreeListaBazowa : public TvynFrame
{
    Q_OBJECT

public:
    using TreeListNode = vyn::widgets::TreeListNode;

    // The logic and SQL numbers are not used: every register names its own. params must outlive
    // the creation.
    TxfmTreeListaBazowa(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    TxfmTreeListaBazowa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TxfmTreeListaBazowa() override;

    // Hides the buttons for "_@HIDE_BUTTONS" = 1, finger-sizes them for "_@TOUCH_BUTTONS" = 1, then fills the tree.
    void AfterCreate() override;
    // The detail panel takes a quarter of the width, at least 200 pixels.
    void BeforeShow() override;

    virtual void RefreshEwidencja(TTreeEwidencja *ewidencja, int focusId);
    virtual void RefreshEwidencja(TreeListNode *node, int focusId);
    virtual void DodajWarunki(TTreeEwidencja *ewidencja);
    virtual void RefreshAll();
    virtual void EditRecord();
    virtual int EdytujRekord(int ewId, int logIndex, int recId);
    virtual void AddRecord();
    virtual int DodajRekord(int ewId, int logIndex, TAppMapa addValues);
    virtual int UsunRekord(int ewId, int logIndex, int recId);
    virtual void DeleteRecord();
    virtual int KlonujRekord(int ewId, int logIndex, int recId);
    virtual void OnGetTreeDbRecord(int ewId, int recId, QString &text, TvynRecord &row);
    virtual int OnAction(const QString &action, int ewId, int recId, const QString &selectedIds);

    void CloneRecord();

    // Registers a register and appends its node; the maps are copied, no records are read.
    TTreeEwidencja *DodajEwidencje(int id, int sqlIndex, int logIndex, const QString &displayField,
                                   const QString &caption, const TvynConditions &conditions, const TAppMapa &addValues,
                                   const TAppMapa &properties);

    TreeListNode *EwidencjaNodeById(int id) const;
    TTreeEwidencja *EwidencjaById(int id) const;
    static bool IsEwidencjaNode(const TreeListNode *node);
    static bool IsRecordNode(const TreeListNode *node);
    // Record node: its id and its register's; register node: its id and -1.
    static void GetNodeInfo(const TreeListNode *node, int &ewId, int &recId);
    void Locate(int ewId, int recId);
    void FillTree(const QString &text);
    void ExpandTree();
    void CollapseTree();
    static QString AddStrIfNotEmpty(const QString &label, const QString &value);

    // Actions
    void GenActionsPopup(TreeListNode *node);
    static bool HasEwActions(const TTreeEwidencja *ewidencja);
    static bool HasRecActions(const TTreeEwidencja *ewidencja);
    TTreeAction GetFirstAction(const TreeListNode *node) const;
    QString GetSelectedIdList(int ewId) const;
    void ShowDetails(int ewId, int recId);
    void SetGridData(int ewId, int recId);
    // Widens the bitmap to n frames, each a copy of the picture it held.
    static void ExpandBitmap(QPixmap &bitmap, int n);

    // Handlers
    void miDodajRekordClick(QAction *sender);
    void miOdswiezRekordClick();
    void sbAkcjaClick();
    void ButtonColumnPropertiesButtonClick(int buttonIndex);
    void paSzczegolyClick();
    void treeMainFocusedNodeChanged();

    const TAppMapa *CreateParams = nullptr;

    // The form
    QWidget *Panel1 = nullptr;
    QWidget *paButtons = nullptr;
    QToolButton *sbDodaj = nullptr;
    QToolButton *sbEdytuj = nullptr;
    QToolButton *sbKlonuj = nullptr;
    QToolButton *sbUsun = nullptr;
    QWidget *bvl1 = nullptr;
    QToolButton *sbDrukuj = nullptr;
    QToolButton *sbAkcja = nullptr;
    QToolButton *sbOdswiezTree = nullptr;
    QToolButton *sbDrukujGrid = nullptr;
    QToolButton *sbEksportujGrid = nullptr;
    QToolButton *sbKolumny = nullptr;
    QWidget *paFilters = nullptr;
    QWidget *paTree = nullptr;
    vyn::widgets::TreeList *treeMain = nullptr;
    QSplitter *splDetails = nullptr;
    QWidget *paDetails = nullptr;
    QLabel *paSzczegoly = nullptr;
    vyn::widgets::GridControl *grDetails = nullptr;
    vyn::widgets::GridTableView *tblDetails = nullptr;
    QMenu *pmMain = nullptr;
    QAction *miDodajRekord = nullptr;
    QAction *miEdytujRekord = nullptr;
    QAction *miKlonujRekord = nullptr;
    QAction *miUsunRekord = nullptr;
    QAction *miHistoria = nullptr;
    QAction *miSeparator1 = nullptr;
    QAction *miOdswiezRekord = nullptr;
    QAction *miOdswiezWidok = nullptr;
    QAction *miSeparator2 = nullptr;
    QAction *miZaznaczWszystkie = nullptr;
    QAction *miUsunZaznaczenie = nullptr;
    QAction *miOdwrocZaznaczenie = nullptr;
    QAction *miKolor = nullptr;
    QAction *miSeparator3 = nullptr;

    static constexpr int MainColumn = 0;
    static constexpr int ButtonColumn = 1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zbuduj();
    void zbudujPrzyciski();
    void zbudujMenu();
    void zbudujSzczegoly();
    void podepnij();
    void ustawTekstEwidencji(TreeListNode *node);
    // The focused record's register and ids: false when the focused node is not a record.
    bool rekordWFokusie(TTreeEwidencja *&ewidencja, int &recId) const;
    TTreeEwidencja *ewidencjaWFokusie() const;
    void uruchomAkcje(const QString &name);

    std::vector<std::shared_ptr<TTreeEwidencja>> m_ewidencje;
    std::unique_ptr<QStandardItemModel> m_szczegoly;
    bool m_menuZDrzewa = false;
};
