// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPccLst.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "ImageList.h"
#include "RepositoryDelegate.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uFtrKontrolki.h"
#include "uxfmKolumny.h"

#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// The kinds of modifier as an image combo of texts, left-aligned.
std::shared_ptr<w::EditItem> rodzajeModyfikatora()
{
    // The PCC_MODYFIKATOR column in zbuduj refers to the editor by this name, so the two must stay
    // the same.
    auto e = std::make_shared<w::EditItem>(QStringLiteral("imPccModyfikator"), w::EditKind::ImageComboBox);
    e->changeProperties([](w::EditProperties &p) {
        p.readOnly = true;
        p.noImages = true;
        p.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // The choices come from the same table as the radio group of TfrPccEdc, so list and form
        // show the same texts. The values are stored as text here, and -1 stands for no image.
        for (const auto &[wartosc, tekst] : ftr::kRodzajeModyfikatora)
            p.choices.push_back({QString::number(wartosc), QString::fromUtf8(tekst), -1});
    });
    return e;
}

}   // namespace

TfmPccLst::TfmPccLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPccLst::TfmPccLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPccLst::~TfmPccLst() = default;

void TfmPccLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPccLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"CWR_WARTOSC", 100},
                  {"CWR_OPIS", 150, false},
                  {"PCC_MODYFIKATOR_WARTOSC_TXT", 70},
                  {"PCC_MODYFIKATOR", 100, true, true, "imPccModyfikator"},
                  {"PRD_KOD", 100},
                  {"PRD_NAZWA", 150},
                  {"PRD_NAZWA_FISKALNA", 150, false},
                  {"PRD_KOD_KRESKOWY", 100},
                  {"PRD_KOD_U_DOSTAWCY", 100, false},
                  {"PRD_WAGA_JM", 80, false, true, "cxerIlosc"}});
    // A local repository takes the shared editors and the one extra editor, so the extra one never
    // enters the shared repository.
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    repozytorium.add(rodzajeModyfikatora());
    // Applied once the columns exist and the repository holds the extra editor, so that
    // PCC_MODYFIKATOR can find it.
    w::applyRepository(*tvMain, repozytorium);
    StopkaListy(*tvMain, "CWR_WARTOSC");
    // Without the image list the edit button keeps the icon it had.
    if (const w::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("il1")))
        sbEdytuj->setIcon(obrazki->icon(10));
    sbEdProdukt = PrzyciskZa(sbEdytuj, "sbEdProdukt", "Edytuj asortyment", 10);
    sbOdepnij = PrzyciskZa(sbKolumny, "sbOdepnij", "Odepnij cechę", 12);
    // Hidden from the start; AfterCreate shows it once the user's mark has been read.
    sbOdepnij->hide();
    connect(sbEdProdukt, &QToolButton::clicked, this, [this] { sbEdProduktClick(); });
    connect(sbOdepnij, &QToolButton::clicked, this, [this] { sbOdepnijClick(); });
}

void TfmPccLst::AfterCreate()
{
    // Detaching is for the users marked so.
    const QString vyn = AppData ? AppData->Uzytkownik()[QStringLiteral("VYN")] : QString();
    // Without AppData the text is empty and converts to 0, so the button stays hidden. " 1 " is
    // trimmed and shows it, "10" does not.
    sbOdepnij->setVisible(vyn.trimmed().toInt() == 1);
    // A title given by the caller is kept. The default is set before the base step, so that it is
    // already among the parameters when that step runs.
    if (Params && Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · CECHY ASORTYMENTU · "));
    TxfmListaZalezna::AfterCreate();
    // Hidden after the base step, so the base cannot show the clone command again; the button and
    // the menu item go together.
    sbKlonuj->hide();
    miKlonujRekord->setVisible(false);
}

void TfmPccLst::sbEdProduktClick()
{
    const int id = BiezaceId();
    const TEditFormOpener forma = AppIF ? AppIF->Edits.Val(IDX("MI_PRDCECHY")) : TEditFormOpener();
    // An empty list, a current row without a valid key or an unregistered form ends the click
    // without a message.
    if (!SaRekordy() || id < 1 || !forma)
        return;
    TAppMapa params, wartosci;
    // The row's key opens the product form under MI_PRD, because a variant and its product share
    // one key. Passing the id to the refresh names the edited row.
    if (forma(IDX("MI_PRD"), true, QString::number(id), &params, &wartosci, this) > 0)
        Refresh(id);
}

void TfmPccLst::sbOdepnijClick()
{
    const int id = BiezaceId();
    if (!SaRekordy() || id < 1)
        return;
    // The procedure needs only the variant's key, and it is called directly, without a question to
    // the user.
    TAppMapa we{{QStringLiteral("PI_PRD"), QString::number(id)}};
    TAppMapa wy;
    // Here 0 is passed instead of the id, since the detached product is no longer a variant to
    // return to.
    if (AppLog::SPExecute(IDX("SPI_P_PCC_ODEPNIJ_PRD"), &we, &wy) > 0)
        Refresh(0);
}
