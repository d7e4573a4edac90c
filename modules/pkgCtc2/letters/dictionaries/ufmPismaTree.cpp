// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPismaTree.h"

#include "FbQuery.h"
#include "Identifiers.h"
#include "TreeList.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uPismaSlowniki.h"
#include "uxfmListaBazowa.h"

#include <QBoxLayout>
#include <QToolButton>

namespace {

// Maintains a letter dictionary as a tree embedded in a list. The constructor with an index lays
// out the form and loads the dictionary's tree view; the one with maps only lays it out. Add, edit
// and delete fetch the logic object through logika() and reload the tree afterwards, with pokaz()
// bringing the focus to the added or edited node. A double click goes the other way and refreshes
// the owning list, if there is one.
const QString kId = QStringLiteral("ID");

}   // namespace

TfmPismaTree::TfmPismaTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner,
                           const TSlownikPism &slownik)
    : TxfmTreeListBazowa(logIndex, sqlIndex, params, owner),
      m_slownik(slownik),
      m_lista(qobject_cast<TxfmListaBazowa *>(owner))
{
    // The key, parent field and columns are set up before FillTree loads the view. m_lista is null
    // here when the owner is not a list frame, since qobject_cast then yields null.
    ulozFormularz();
    FillTree(QString::fromLatin1(m_slownik.widokDrzewa));
}

TfmPismaTree::TfmPismaTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner,
                           const TSlownikPism &slownik)
    : TxfmTreeListBazowa(std::move(params), std::move(objects), owner),
      m_slownik(slownik)
{
    ulozFormularz();
}

TfmPismaTree::~TfmPismaTree() = default;

// Keyed by ID, nested by PARENT_FIELD (an empty parent at the top); KOD alone shown; the buttons
// at the bottom.
void TfmPismaTree::ulozFormularz()
{
    setObjectName(QStringLiteral("fm") + QString::fromLatin1(m_slownik.identyfikator + 3).toLower() + u"Tree");
    cxdbtlMain->setKeyField(kId);
    cxdbtlMain->setParentField(QStringLiteral("PARENT_FIELD"));
    cxdbtlMain->setRootValue(QVariant());
    const struct
    {
        const char *nazwa;
        const char *pole;
        bool widoczna;
    } kolumny[] = {{"clId", "ID", false}, {"clParentField", "PARENT_FIELD", false}, {"clKod", "KOD", true}};
    for (const auto &k : kolumny) {
        vyn::widgets::TreeListColumn c;
        c.name = QString::fromLatin1(k.nazwa);
        c.field = QString::fromLatin1(k.pole);
        c.caption = c.field;
        c.width = 200;
        c.visible = k.widoczna;
        cxdbtlMain->addColumn(c);
    }
    // Taking the button panel out and adding it again moves it to the end of the box layout, hence
    // to the bottom. The cast is unchecked: Panel1 must have a QBoxLayout.
    auto *uklad = static_cast<QBoxLayout *>(Panel1->layout());
    uklad->removeWidget(paButtons);
    uklad->addWidget(paButtons);
    miKlonuj->setVisible(false);
    ukryjPrzyciski();
    // Drops the connections of this signal to this object first, so that a double click runs
    // cxdbtlMainDblClick alone and not a handler connected earlier as well.
    disconnect(cxdbtlMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, nullptr);
    connect(cxdbtlMain, &vyn::widgets::TreeList::nodeDoubleClicked, this, [this] { cxdbtlMainDblClick(); });
}

void TfmPismaTree::ukryjPrzyciski()
{
    // Repeated after the base's AfterCreate and UstawPopup, so that the buttons end up hidden
    // whatever those calls did to them.
    for (QToolButton *b : {sbKlonuj, sbDrukuj, sbKolumny, sbEksportujGrid, sbDrukujGrid, sbOdswiezTree})
        b->hide();
}

void TfmPismaTree::AfterCreate()
{
    TxfmTreeListBazowa::AfterCreate();
    ukryjPrzyciski();
}

void TfmPismaTree::UstawPopup()
{
    TxfmTreeListBazowa::UstawPopup();
    ukryjPrzyciski();
}

TLog *TfmPismaTree::logika() const
{
    return AppIF ? AppIF->Logs.Val(m_slownik.numer) : nullptr;
}

void TfmPismaTree::pokaz(int id)
{
    // The reload comes first: a row just inserted is not in the data loaded before, and locate
    // could not find it.
    Refresh(0);
    iqMain->locate(kId, QString::number(id));
}

// Both arguments are dropped and the logic object gets two empty maps, so nothing the caller
// preset reaches the new record. A positive result is taken as the new record's id; zero or less
// leaves the tree as it was.
int TfmPismaTree::Dodaj(TAppMapa, TAppMapa)
{
    TLog *log = logika();
    if (!log)
        return 0;
    TAppMapa wartosci, params;
    const int wynik = log->Dodaj(&params, &wartosci, this);
    if (wynik > 0)
        pokaz(wynik);
    return wynik;
}

int TfmPismaTree::Edytuj(TAppMapa values, TAppMapa params)
{
    const int id = GetId();
    TLog *log = logika();
    if (id <= 0 || !log)
        return 0;
    const int wynik = log->Edytuj(id, &params, &values, this);
    if (wynik > 0) {
        if (RefreshQueryOnChange)
            RefreshQuery();
        // Looks the node up by id again, so the focus follows it even if the edit moved it under
        // another parent.
        pokaz(id);
    }
    return wynik;
}

int TfmPismaTree::Usun(int id, TAppMapa params)
{
    TLog *log = logika();
    if (GetId() <= 0 || !log) {
        AppIF->Kom(QStringLiteral("Zaznacz odpowiedni węzeł drzewka!"), vynKmn::kmnInformacja);
        return 0;
    }
    const int wynik = log->UsunRekord(QString::number(id), &params);
    // Reloads whatever the result, so the tree is read again after a refused deletion too.
    RefreshQuery();
    return wynik;
}

QString TfmPismaTree::GetMainIndex()
{
    return QString::fromLatin1(m_slownik.identyfikator);
}

QString TfmPismaTree::GetParentField()
{
    return QString::fromLatin1(m_slownik.rodzic);
}

void TfmPismaTree::cxdbtlMainDblClick()
{
    // The QPointer turns null when the list is destroyed, so a double click then does nothing.
    if (m_lista)
        m_lista->Refresh(0);
}

TfmPgrTree::TfmPgrTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TfmPismaTree(logIndex, sqlIndex, params, owner, kGrupyPism)
{}

TfmPgrTree::TfmPgrTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmPismaTree(std::move(params), std::move(objects), owner, kGrupyPism)
{}

TfmPsrTree::TfmPsrTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TfmPismaTree(logIndex, sqlIndex, params, owner, kRodzajeSzablonow)
{}

TfmPsrTree::TfmPsrTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmPismaTree(std::move(params), std::move(objects), owner, kRodzajeSzablonow)
{}
