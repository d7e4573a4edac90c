// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLprPzZldLst.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uMfgSloty.h"
#include "uTrpOkna.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

#include <QAction>
#include <QToolButton>

namespace {

// Only "Załadowany częściowo" has a picture; 0 and 5 both read "Niedostępny".
std::shared_ptr<vyn::widgets::EditItem> zaladunek()
{
    // Each entry pairs a stored status number with its caption and an image index, -1 standing for
    // no picture. The item's name has to stay equal to the one given to the STATUS_ZALADUNKU
    // column in zbuduj, which finds it by that text.
    return trp::Statusy("imLprPzZaladunek",
                        {{0, QStringLiteral("Niedostępny"), -1},
                         {1, QStringLiteral("Niewyprodukowany"), -1},
                         {2, QStringLiteral("Oczekuje na załadunek"), -1},
                         {3, QStringLiteral("Niezgodność magazynów"), -1},
                         {4, QStringLiteral("Załadowany"), -1},
                         {5, QStringLiteral("Niedostępny"), -1},
                         {6, QStringLiteral("W trasie"), -1},
                         {7, QStringLiteral("Dostarczono"), -1},
                         {8, QStringLiteral("Załadowany częściowo"), 8}});
}

std::shared_ptr<vyn::widgets::EditItem> dokument()
{
    return trp::Statusy("imLprPzDokument",
                        {{0, QStringLiteral("Nowy"), 30},
                         {1, QStringLiteral("Brudnopis"), 46},
                         {2, QStringLiteral("Zatwierdzony"), 45}});
}

}   // namespace

TfmLprPzZldLst::TfmLprPzZldLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    // Both constructors end in zbuduj, so a frame opened either way gets the same columns, sorting
    // and card button.
    zbuduj();
}

TfmLprPzZldLst::TfmLprPzZldLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmLprPzZldLst::~TfmLprPzZldLst() = default;

void TfmLprPzZldLst::zbuduj()
{
    trp::TytulDomyslny(*this, " · POSTĘP ZAŁADUNKU · ");
    // The last text of a status column names one of the three items passed at the end of this
    // call; a name changed on one side alone breaks the pairing.
    trp::UstawListe(*this, "fmLprPzZldLst",
                    {{"PRD_KOD", 80},
                     {"STATUS_ZALADUNKU", 130, true, true, "imLprPzZaladunek"},
                     {"MGZ_KOD", 100},
                     {"DEW_KOD", 100},
                     {"DEW_STATUS", 130, true, true, "imLprPzDokument"},
                     {"STATUS_PRODUKCJI", 80, true, true, "imLprPzProdukcja"}},
                    "PRD_KOD", {}, {zaladunek(), dokument(), trp::StatusyProdukcji("imLprPzProdukcja")});
    // The sort key looks its column up by name, so it has to come after UstawListe has set the
    // columns up.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("PRD_KOD")), Qt::AscendingOrder}});
    sbKartaProduktu = trp::ListaPlanowana(*this);
    // Editing is taken away in both places that offer it, the button and the record menu; deleting
    // stays and goes through UsunRekord.
    sbEdytuj->hide();
    miEdytujRekord->setVisible(false);
    connect(sbKartaProduktu, &QToolButton::clicked, this, [this] { sbKartaProduktuClick(); });
}

// The id is the load-list line's key, so it goes unchanged to that line's logic. With no
// application interface or no MI_LPRSP logic nothing is deleted and brakLogiki supplies the
// answer.
int TfmLprPzZldLst::UsunRekord(int id, TAppMapa *params)
{
    TLog *linie = AppIF ? AppIF->Logs.Val(IDX("MI_LPRSP")) : nullptr;
    return linie ? linie->UsunRekord(QString::number(id), params) : brakLogiki();
}

void TfmLprPzZldLst::sbKartaProduktuClick()
{
    const int id = BiezaceId();
    QString pozycja;
    // The tests run left to right, so the view is asked only for a real row; a result of 0 or less
    // counts as nothing read and ends the click quietly.
    if (id <= 0 || !getView()
        || getView()->SelectFieldPk(pozycja, QStringLiteral("FK_ZPRPZ"), QString::number(id)) <= 0)
        return;
    // A line without a production item holds 0.
    const int zprpz = trp::Liczba(pozycja);
    if (zprpz <= 0)
        return;
    // The operation receives the production item's key, not the row's: for row 12 whose FK_ZPRPZ
    // is 340 it gets "340", while a row holding 0 has already returned above.
    TAppMapa params{{QStringLiteral("FK_ZPRPZ"), QString::number(zprpz)}};
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kPokazKarteProduktu, &params, this, 0, &wynik);
}
