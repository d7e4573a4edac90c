// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmCmrLst.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "ImageList.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uDocListy.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynRejestracjaModulu.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// Builds three grid lists around consignment notes and prints a note from two of them. Each
// constructor runs its class's zbuduj, which adds the columns, applies the editors they name, then
// trims and rewires the inherited buttons; the columns come first because later steps refer to
// them by name. The note list passes its row key straight to drukuj, while the list of a
// document's notes holds link rows and first looks up the note behind the link. The list of a
// note's documents goes through AddRecord with one of two selection flags.
const TOpisWydruku kWydruk{"PI_CMRPRN", "MI_CMR", "0"};

// The shared editors with the status of a document and the "Nie"/"Tak" flags, applied to the grid.
void edytory(TxfmListaBazowa &lista)
{
    // A local repository takes over the items of the shared one, so the two CMR editors can be
    // added here while the shared set, held by const reference, stays as it is.
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    auto status = std::make_shared<w::EditItem>(QStringLiteral("imCmrDewStatus"), w::EditKind::ImageComboBox);
    status->changeProperties([](w::EditProperties &p) {
        p.readOnly = true;
        // Each choice is the stored value, the shown text and a picture index into the ilActions16
        // list set below: a STATUS of 2 shows "Zatwierdzony" with picture 74. The flags further
        // down carry -1 because they show no pictures.
        p.choices = {{0, QStringLiteral("Nowy"), 30},
                     {1, QStringLiteral("Brudnopis"), 1},
                     {2, QStringLiteral("Zatwierdzony"), 74}};
    });
    status->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    repozytorium.add(status);
    auto flaga = std::make_shared<w::EditItem>(QStringLiteral("imCmrNieTak"), w::EditKind::ImageComboBox);
    flaga->changeProperties([](w::EditProperties &p) {
        p.readOnly = true;
        p.noImages = true;
        p.choices = {{0, QStringLiteral("Nie"), -1}, {1, QStringLiteral("Tak"), -1}};
    });
    repozytorium.add(flaga);
    w::applyRepository(*lista.tvMain, repozytorium);
}

void drukuj(int notatka, QWidget *owner)
{
    // A key below 1 means there is no note to print. This also covers a key text that is not a
    // number, since toInt then gives 0.
    if (notatka < 1)
        return;
    TAppMapa params;
    Drukuj(kWydruk, notatka, owner, &params);
}

}   // namespace

// ---- the notes ----

TfmCmrLst::TfmCmrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

// The second way to open the list, from ready maps moved into the base. It ends in the same zbuduj
// as the other constructor, so a setup step added there reaches both.
TfmCmrLst::TfmCmrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmCmrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmCmrLst"));
    cxgrMain->show();
    // The last text of a row names its editor. imCmrNieTak is created in edytory, so a rename has
    // to be made in both places, and edytory runs once the columns exist.
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"MIEJSCE_ZALADUNKU", 150},
                  {"DATA_ZALADUNKU", 90},
                  {"DOKUMENTY", 200},
                  {"INSTRUKCJE_NADAWCY", 150, false},
                  {"PRZEWOZNE", 120, false},
                  {"PRZEWOZNE_ZAPLACONE", 80, true, true, "imCmrNieTak"},
                  {"PRZEWOZNE_NIEZAPLACONE", 80, true, true, "imCmrNieTak"},
                  {"ZAPLATA", 90, true, true, "cxerKwota"},
                  {"PRZEWOZNIK", 200},
                  {"KOLEJNI_PRZEWOZNICY", 150, false},
                  {"POSTANOWIENIA_SPECJALNE", 150, false},
                  {"MIEJSCE_WYSTAWIENIA", 150},
                  {"DATA_WYSTAWIENIA", 90}});
    edytory(*this);
    doc::Licznik(*this, "MIEJSCE_ZALADUNKU");
    doc::UkryjPrzyciski({sbKlonuj}, {miKlonujRekord});
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, &TfmCmrLst::sbDrukujClick);
}

void TfmCmrLst::AfterCreate()
{
    // The default goes in before the base step, so the parameter is present when that step runs.
    // The test is for the key, so even an empty title from the caller is kept.
    if (!Params->count(QStringLiteral("_@TITLE")))
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTY PRZEWOZOWE CMR · "));
    TxfmLista::AfterCreate();
}

void TfmCmrLst::sbDrukujClick()
{
    // Rows here are the notes themselves, so the row key is already the note key and needs no
    // lookup.
    drukuj(rdMain->xIdRekordu(), this);
}

// ---- the documents of a note ----

TfmCmrDokLst::TfmCmrDokLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmCmrDokLst::TfmCmrDokLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmCmrDokLst::zbuduj()
{
    setObjectName(QStringLiteral("fmCmrDokLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOD", 150},
                  {"DATA_WYSTAWIENIA", 90},
                  {"DATA_EWIDENCJI", 90},
                  {"STATUS", 110, true, true, "imCmrDewStatus"}});
    edytory(*this);
    doc::Licznik(*this, "KOD");
    // The column is looked up by name, so this has to follow DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    doc::UkryjPrzyciski({sbEdytuj, sbKlonuj, sbDrukuj}, {miEdytujRekord, miKlonujRekord});
    sbDodaj->setToolTip(QStringLiteral("Dodaj dokument sprzedaży"));
    // The inherited add button attaches a sales document; the second one, right after it, an issue.
    sbDodaj->disconnect(this);
    // The disconnect above removes the connections from this button to this form. If they stayed,
    // one click would run the inherited handler as well as sbDodajClick.
    connect(sbDodaj, &QToolButton::clicked, this, &TfmCmrDokLst::sbDodajClick);
    sbDodajWz = new QToolButton(sbDodaj->parentWidget());
    sbDodajWz->setObjectName(QStringLiteral("sbDodajWz"));
    if (const w::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilButtons")))
        sbDodajWz->setIcon(obrazki->icon(0));
    sbDodajWz->setAutoRaise(true);
    sbDodajWz->setMinimumHeight(sbDodaj->minimumHeight());
    sbDodajWz->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sbDodajWz->setToolTip(QStringLiteral("Dodaj dokument WZ"));
    // The new button goes one place after sbDodaj, so index 3 gives 4. Under a layout that is not
    // a box layout it stays a child of the same parent but is not placed.
    if (auto *uklad = qobject_cast<QBoxLayout *>(sbDodaj->parentWidget()->layout()))
        uklad->insertWidget(uklad->indexOf(sbDodaj) + 1, sbDodajWz);
    connect(sbDodajWz, &QToolButton::clicked, this, &TfmCmrDokLst::sbDodajWzClick);
}

void TfmCmrDokLst::sbDodajClick()
{
    TAppMapa wartosci;
    // The two add slots differ just in this key; wartosci goes in empty in both.
    TAppMapa params{{QStringLiteral("SELECT_SPR"), QStringLiteral("1")}};
    AddRecord(&wartosci, &params);
}

void TfmCmrDokLst::sbDodajWzClick()
{
    TAppMapa wartosci;
    TAppMapa params{{QStringLiteral("SELECT_WZ"), QStringLiteral("1")}};
    AddRecord(&wartosci, &params);
}

// ---- the notes of a document ----

TfmCmrDewLst::TfmCmrDewLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmCmrDewLst::TfmCmrDewLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmCmrDewLst::zbuduj()
{
    setObjectName(QStringLiteral("fmCmrDewLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"CMR_DATA_WYSTAWIENIA", 90},
                  {"CMR_MIEJSCE_ZALADUNKU", 150},
                  {"CMR_DATA_ZALADUNKU", 90},
                  {"CMR_DOKUMENTY", 200},
                  {"CMR_INSTRUKCJE_NADAWCY", 150, false},
                  {"CMR_PRZEWOZNE", 120, false},
                  {"CMR_PRZEWOZNE_ZAPLACONE", 80, false, true, "imCmrNieTak"},
                  {"CMR_PRZEWOZNE_NIEZAPLACONE", 80, false, true, "imCmrNieTak"},
                  {"CMR_ZAPLATA", 90, true, true, "cxerKwota"},
                  {"CMR_KOLEJNI_PRZEWOZNICY", 150, false},
                  {"CMR_POSTANOWIENIA_SPECJALNE", 150, false},
                  {"CMR_MIEJSCE_WYSTAWIENIA", 150},
                  {"CMR_MIEJSCE_PRZEZNACZENIA", 200},
                  {"CMR_ODBIORCA", 200},
                  {"CMR_PRZEWOZNIK", 200}});
    edytory(*this);
    doc::Licznik(*this, "CMR_DATA_WYSTAWIENIA");
    sbDodaj->setToolTip(QStringLiteral("Dodaj dokument sprzedaży"));
    // Adding, editing, cloning and deleting are hidden both as buttons and as menu items, so
    // neither route offers a change to the links.
    doc::UkryjPrzyciski({sbDodaj, sbEdytuj, sbKlonuj, sbUsun},
                        {miDodajRekord, miEdytujRekord, miKlonujRekord, miUsunRekord});
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, &TfmCmrDewLst::sbDrukujClick);
}

void TfmCmrDewLst::sbDrukujClick()
{
    // The row key is that of the link, not of the note, so it must not go to drukuj directly. With
    // link 57 whose FK_CMR is 12, note 12 is printed.
    const int link = rdMain->xIdRekordu();
    TvynTable *linki = vyn::views::Tabela(IDX("MI_CMRDOK"));
    if (link < 1 || !linki)
        return;
    QString notatka;
    if (linki->SelectFieldPk(notatka, QStringLiteral("FK_CMR"), QString::number(link)) < 1)
        return;
    drukuj(notatka.toInt(), this);
}
