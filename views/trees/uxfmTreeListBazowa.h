// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfmTreeListBazowa: the base of trees whose nodes all come from one query. Rows link through the
// text columns KEY_FIELD and PARENT_FIELD (root value -1); each row names its entity in MAIN_INDEX
// (KEY_FIELD is the id followed by the entity code, "15MSZ" for id 15 of MI_MSZ), and the add, edit,
// clone and delete commands go to that entity's logic object. A derived frame loads its view and
// adds its columns in the constructor:
//
//     TxfmGrupyMaszyn::TxfmGrupyMaszyn(int l, int s, const TAppMapa *p, QWidget *o) : TxfmTreeListBazowa(l, s, p, o)
//     {
//         cxdbtlMain->addColumn({"clKod", "KOD", "Kod", 200});
//         FillTree("V_MSZ_DRZEWO");
//     }
//
// Parameters (text, "0" by default): _@HIDE_BUTTONS, _@HIDE_POPUP, _@HIDE_ADD, _@HIDE_EDIT,
// _@HIDE_CLONE, _@HIDE_DELETE, _@HIDE_CAPTIONS, _@REFRESH_QUERY. The tree is a drag source for lists.
// UstawPopup runs on every change of the focused node and before the popup shows: a derived frame
// sets the hiding parameters by the node's kind (GetMainIndex) with SetParam, then calls the base,
// which hides the popup entries and buttons by them.

#include "pkgXViews_export.h"
#include "uvynFrame.h"

#include <QString>
#include <map>
#include <memory>

class QAction;
class QMenu;
class QToolButton;
class TvynRefreshData;

namespace vyn::fb {
class FbQuery;
class FbTransaction;
}   // namespace vyn::fb
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class TreeList;
}

using TAppMapa = std::map<QString, QString>;

class PKGXVIEWS_EXPORT TxfmTreeListBazowa : public TvynFrame
{
    Q_OBJECT

public:
    // params must outlive the constructor (ChangeParams copies them).
    TxfmTreeListBazowa(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    TxfmTreeListBazowa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TxfmTreeListBazowa() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void ChangeParams() override;
    void Refresh(int id) override;

    virtual void DodajWarunki();
    virtual int Dodaj(TAppMapa values, TAppMapa params);
    virtual int Edytuj(TAppMapa values, TAppMapa params);
    virtual int Klonuj(TAppMapa values, TAppMapa params);
    virtual int Usun(int id, TAppMapa params);
    virtual int DropAccepted(const QString &source);
    virtual void UstawPopup();
    virtual QString GetMainIndex();
    virtual QString GetParentField();
    virtual void SetConditions(const std::multimap<QString, QString> &conditions);

    int GetId();
    QString GetKeyField();
    // A parameter of the frame's own copy, read by the next AfterCreate, HidePopup or UstawPopup.
    void SetParam(const QString &key, const QString &value);
    void FillTree(const QString &name);
    // The columns of a tree that shows each node's code alone: ID, KEY_FIELD and PARENT_FIELD hidden,
    // KOD ("Kod"), MAIN_INDEX hidden; the node's image beside the code.
    void DodajKolumnyKodu();
    void RefreshQuery();
    void HidePopup();
    void HideCaptions();
    void ExpandTree();
    void CollapseTree();
    // The tree's popup; null once HidePopup removed it.
    QMenu *TreePopup() const;
    void SetRecord() {}
    void NullRecord() {}

    // The two messages of the service user.
    QString InfoText() const;
    QString QueryText() const;
    void miInfoClick();
    void paButtonsDblClick();

    int LogicIndex = 0;
    int SqlIndex = 0;
    const TAppMapa *CreateParams = nullptr;
    TAppMapa OwnParams;
    QString TreeSource;
    bool RefreshQueryOnChange = false;

    // The form
    QWidget *Panel1 = nullptr;
    QWidget *paButtons = nullptr;
    QToolButton *sbDodaj = nullptr;
    QToolButton *sbEdytuj = nullptr;
    QToolButton *sbKlonuj = nullptr;
    QToolButton *sbUsun = nullptr;
    QWidget *bvl1 = nullptr;
    QToolButton *sbDrukuj = nullptr;
    QToolButton *sbOdswiezTree = nullptr;
    QToolButton *sbDrukujGrid = nullptr;
    QToolButton *sbEksportujGrid = nullptr;
    QToolButton *sbKolumny = nullptr;
    QWidget *paTree = nullptr;
    vyn::widgets::TreeList *cxdbtlMain = nullptr;
    QMenu *pmTree = nullptr;
    QAction *miDodaj = nullptr;
    QAction *miEdytuj = nullptr;
    QAction *miKlonuj = nullptr;
    QAction *miUsun = nullptr;
    QAction *miInfo = nullptr;
    std::unique_ptr<vyn::fb::FbTransaction> iqMainTransaction;
    std::unique_ptr<vyn::fb::FbQuery> iqMain;
    std::unique_ptr<vyn::rtl::DataSource> dsMain;
    std::unique_ptr<TvynRefreshData> rdMain;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zbuduj();
    QString parametr(const QString &key) const;
    // The refresh after a change and the node of the key focused.
    void poZmianie(const QString &key);
    QString kodEncji(const QString &mainIndex) const { return mainIndex.mid(3); }

    bool m_bezPopup = false;
};
