// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRkbLst.h"

#include "DataSet.h"
#include "Identifiers.h"
#include "ImageList.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uCshListy.h"
#include "uCshSloty.h"
#include "uLog.h"

#include <QBoxLayout>
#include <QToolButton>

// Builds a list of cash and bank reports whose toolbar can print the current report or close it.
// Both constructors end in zbuduj, which defines the columns and wires the two buttons, and
// AfterCreate sets the title around the base step. A print click takes its opener from the
// application interface, while a close click passes the row's key to the logic object. Rows are
// reloaded only after that object returns a positive result.
TfmRkbLst::TfmRkbLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRkbLst::TfmRkbLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRkbLst::~TfmRkbLst() = default;

void TfmRkbLst::zbuduj()
{
    csh::UstawListe(*this, "fmRkbLst",
                    {{"ID", 20, false, false},
                     {"KOD", 100},
                     {"DATA_WYSTAWIENIA", 80},
                     {"DATA_ZAMKNIECIA", 80},
                     {"STATUS_TXT", 60},
                     {"SALDO_BO", 80, true, true, "cxerKwota"},
                     {"OBROTY_PLUS", 80, true, true, "cxerKwota"},
                     {"OBROTY_MINUS", 80, true, true, "cxerKwota"},
                     {"SALDO_BZ", 80, true, true, "cxerKwota"},
                     {"NUMER_OBCY", 100, false},
                     {"SERIA", 40, false},
                     {"SALDO", 80, true, true, "cxerKwota"}},
                    "KOD", "DATA_WYSTAWIENIA", {}, {{"OBROTY_PLUS", "# ##0.00"}, {"OBROTY_MINUS", "# ##0.00"}});
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
    btZamknijRaport = new QToolButton(paButtons);
    btZamknijRaport->setObjectName(QStringLiteral("btZamknijRaport"));
    btZamknijRaport->setText(QStringLiteral("Zamknij"));
    btZamknijRaport->setToolTip(QStringLiteral("Zamknij raport"));
    if (const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilButtons")))
        btZamknijRaport->setIcon(obrazki->icon(17));
    btZamknijRaport->setToolButtonStyle(Qt::ToolButtonIconOnly);
    btZamknijRaport->setAutoRaise(true);
    btZamknijRaport->setMinimumHeight(sbDrukuj->minimumHeight());
    // Index 0 places the button ahead of whatever the panel already holds. If the panel's layout
    // is not a box layout, the cast gives null and the button stays a child of paButtons without
    // being laid out.
    if (auto *uklad = qobject_cast<QBoxLayout *>(paButtons->layout()))
        uklad->insertWidget(0, btZamknijRaport);
    connect(btZamknijRaport, &QToolButton::clicked, this, [this] { btZamknijRaportClick(); });
}

void TfmRkbLst::AfterCreate()
{
    csh::TytulDomyslny(*this, " · LISTA RAPORTÓW KASOWYCH/BANKOWYCH · ");
    TxfmListaZalezna::AfterCreate();
    PokazujeDane({IDX("MI_FNN"), IDX("MI_DEWSPR")});
}

void TfmRkbLst::sbDrukujClick()
{
    const int id = BiezaceId();
    if (id < 1 || !AppIF)
        return;
    // An unregistered print gives an empty opener, and the click ends with nothing shown.
    const TPrintOpener druk = AppIF->Prints.Val(IDX("PI_RKB"));
    if (!druk)
        return;
    const vyn::rtl::DataSet *dane = dsMain ? dsMain->dataSet() : nullptr;
    const QString kod = dane ? dane->text(QStringLiteral("KOD")) : QString();
    // This map is local, so the pointer passed to the opener is valid only until the click handler
    // returns. Without AppData the cashier's name is empty.
    TAppMapa params{
        {QStringLiteral("KASJER_NAZWA1"), AppData ? AppData->Uzytkownik()[QStringLiteral("NAZWA")] : QString()}};
    druk(id, IDX("MI_RKBPRN"), kod, this, &params, nullptr);
}

void TfmRkbLst::btZamknijRaportClick()
{
    const int id = BiezaceId();
    if (id <= 0 || !LogicObject)
        return;
    TAppMapa params, wynik;
    // The form makes no check of its own on whether the report may be closed: it depends on the
    // result of the operation. Zero or a negative result leaves the list as it was.
    if (LogicObject->Operacja(sloty::rkb::kZamknijRaport, &params, this, id, &wynik) > 0)
        Refresh(0);
}
