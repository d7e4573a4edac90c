// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMgzDkmLst.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uStnKomorki.h"
#include "uStnListy.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

namespace {

namespace w = vyn::widgets;

// Builds and filters the movement grid of one product. Both constructors go through zbuduj, which
// sets up the columns, the sort order, the footer, the cell editors and the rule for blanking
// purchase data. AfterCreate then turns the parameters and the user's rights into conditions on
// rdMain and hands over to the base class last, and ExecCmd later changes the warehouse condition.
// The direction field ties these steps together: it is a column, a restriction by rights and the
// input of the blanking rule.
const QString kKierunek = QStringLiteral("DKM_KIERUNEK");

void warunekMgzDkmLst(TxfmListaBazowa &lista, const QString &pole, vynSqlGlobal::vynWhereOperators op,
                      const QString &wartosc)
{
    lista.rdMain->Conditions.insert({pole, TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

// The direction as a picture with its text.
w::EditItemPtr kierunekMgzDkmLst()
{
    // The name must equal the editor name given to the DKM_KIERUNEK column in zbuduj, since that
    // text is what links the two. A stored -1 then shows as "Rozchód" with picture 70.
    auto e = std::make_shared<w::EditItem>(QStringLiteral("imMgzDkmKierunek"), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([](w::EditProperties &p) {
        p.readOnly = true;
        p.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        p.choices = {{-1, QStringLiteral("Rozchód"), 70}, {1, QStringLiteral("Przychód"), 69}};
    });
    return e;
}

}   // namespace

TfmMgzDkmLst::TfmMgzDkmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMgzDkmLst::TfmMgzDkmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMgzDkmLst::~TfmMgzDkmLst() = default;

void TfmMgzDkmLst::zbuduj()
{
    setObjectName(QStringLiteral("fmMgzDkmLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DEW_KOD", 120},
                  {"DKM_KIERUNEK", 90, true, true, "imMgzDkmKierunek"},
                  {"DEW_DATA_EWIDENCJI", 90},
                  {"DEW_DATA_WYSTAWIENIA", 90, false},
                  {"DEW_SERIA", 60, false},
                  {"DEW_KNT_KOD", 100},
                  {"DEW_KNT_NAZWA", 200, false},
                  {"ILOSC", 80, true, true, "cxerIlosc"},
                  {"JM_SYMBOL", 50},
                  {"CENA_ZAKUPU", 90, true, true, "cxerCena_Zakupu"},
                  {"WARTOSC", 90, true, true, "cxerKwota"},
                  {"DPZ_JM", 50},
                  {"CENA_WALUTA_RABAT", 90, true, true, "cxerCena_Zakupu"},
                  {"WLT_KOD", 50}});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DEW_DATA_EWIDENCJI")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "DEW_KOD", {"ILOSC", "WARTOSC"});

    // The shared editors and the local picture editor are gathered in a repository of this form's
    // own, so the shared set, held by const reference, gains nothing from this list.
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    repozytorium.add(kierunekMgzDkmLst());
    w::applyRepository(*tvMain, repozytorium);
    whs::ustawWyglad(*tvMain,
                     {QStringLiteral("DPZ_JM"), QStringLiteral("CENA_WALUTA_RABAT"), QStringLiteral("WLT_KOD")},
                     [](const whs::PoleWiersza &wiersz) {
                         bool jest = false;
                         // jest tells a missing direction field from an empty value. With
                         // direction 1 tekst is left as created, so the cell keeps its own value;
                         // with -1 the three purchase cells read "-".
                         const QVariant k = wiersz(kKierunek, &jest);
                         whs::Wyglad w;
                         if (!jest)
                             w.tekst = QStringLiteral("Błąd!");
                         else if (k.toString().trimmed() == QLatin1String("-1"))
                             w.tekst = QStringLiteral("-");
                         return w;
                     });
}

void TfmMgzDkmLst::AfterCreate()
{
    // The date limit needs both parameters: MGZWRT "1" without a date adds no condition.
    if (parametr(QStringLiteral("MGZWRT")) == QLatin1String("1")) {
        const QString data = parametr(QStringLiteral("DATA_EWIDENCJI"));
        if (!data.isEmpty())
            warunekMgzDkmLst(*this, QStringLiteral("DEW_DATA_EWIDENCJI"), vynSqlGlobal::woLessOrEqual, data);
    }
    const int magazyn = vyn::views::KluczParametru(parametr(whs::kFkMgz), objectName(), whs::kFkMgz).toInt();
    // An empty key becomes 0 through toInt and leaves the list open to more than one warehouse.
    if (magazyn != 0)
        warunekMgzDkmLst(*this, whs::kFkMgz, vynSqlGlobal::woEqual, QString::number(magazyn));
    warunekMgzDkmLst(*this, QStringLiteral("ILOSC"), vynSqlGlobal::woNotEqual, QStringLiteral("0"));
    QStringList kierunki;
    if (LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_DST"), QString()))
        kierunki << QStringLiteral("1");
    if (LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_WDN"), QString()))
        kierunki << QStringLiteral("-1");
    // With both rights the join gives "1,-1", with receipts alone "1". The condition is inserted
    // even when no right was found, because leaving it out would lift the restriction on
    // direction.
    warunekMgzDkmLst(*this, kKierunek, vynSqlGlobal::woIn, kierunki.join(u','));
    TxfmListaZalezna::AfterCreate();
}

int TfmMgzDkmLst::ExecCmd(const QString &command, TAppMapa *values)
{
    return whs::aktualizujWarunki(*this, command, values, whs::kFkMgz, vynSqlGlobal::woEqual);
}
