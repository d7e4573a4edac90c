// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRbfKorLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLinPomoc.h"
#include "uLog.h"
#include "ufmLinieLst.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QCheckBox>
#include <QToolButton>
#include <span>

namespace {

// One key for two uses: dalszeWydanie reads the list's own parameter under it, and EdytujRekord
// passes the kind on to the edit under the same name.
const QString kRodzaj = QStringLiteral("PI_RODZAJ_KOREKTY");

// FK_PRD of the issue line; empty when there is none.
QString produktLinii(int id)
{
    QString produkt;
    if (TvynTable *linie = lin::tabela("MI_RBF"); linie && id > 0)
        linie->SelectFieldPk(produkt, QStringLiteral("FK_PRD"), QString::number(id));
    return produkt;
}

// The document and the row's product in the values (keys given stay), then the logic's edit.
int edycjaKorekty(TxfmListaBazowa &lista, TLog *logika, const QString &dokument, TAppMapa *values, TAppMapa &p)
{
    // Stands in for a null `values`; it lives only for this call, so nothing the logic adds to it
    // reaches the caller.
    TAppMapa wlasne;
    TAppMapa &w = values ? *values : wlasne;
    const int id = lista.BiezaceId();
    w.emplace(QStringLiteral("FK_DEW"), dokument);
    // Looked up only when the caller gave no FK_PRD, which spares a table read. An FK_PRD present
    // with an empty value counts as given.
    if (!w.count(QStringLiteral("FK_PRD")))
        w.emplace(QStringLiteral("FK_PRD"), produktLinii(id));
    return logika ? logika->Edytuj(id, &p, &w, &lista) : 0;
}

bool niePusta(bool saRekordy, const char *komunikat)
{
    if (saRekordy)
        return true;
    AppIF->Kom(QString::fromUtf8(komunikat), vynKmn::kmnInformacja);
    return false;
}

}   // namespace

// ---- quantity corrections ----

TfmRbfKorLst::TfmRbfKorLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmKorektyLst(logIndex, sqlIndex, params, owner, "Dokument korygujący", "Nabywca ")
{
    zbuduj();
}

TfmRbfKorLst::TfmRbfKorLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmKorektyLst(std::move(params), std::move(objects), owner, "Dokument korygujący", "Nabywca ")
{
    zbuduj();
}

TfmRbfKorLst::~TfmRbfKorLst() = default;

void TfmRbfKorLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRbfKorLst"));
    sbEdytuj->setToolTip(QStringLiteral("Dokonaj korekty"));
    // The columns of both kinds of correction are added here; BeforeShow takes out those that the
    // kind at hand does not use.
    DodajKolumny(*this,
                 {
                     {"ID", 20, false, false},
                     {"LP", 70},
                     {"PRD_KOD", 150},
                     {"PRD_NAZWA", 200},
                     {"PRD_OPIS", 300, false},
                     {"JM_BAZOWA_KOD", 40},
                     {"ILOSC_PRZYJETA", 70, true, true, "cxerIlosc"},
                     {"ILOSC_DOSTEPNA", 70, true, true, "cxerIlosc"},
                     {"ILOSC", 70, true, true, "cxerIlosc"},
                     {"CENA_ZAKUPU", 70, true, true, "cxerKwota"},
                     {"SVT_KOD", 40, false},
                     {"ILOSC_PRZED_KOREKTA", 70, true, true, "cxerKwota"},
                     {"ILOSC_PO_KOREKCIE", 70, true, true, "cxerKwota"},
                     {"NUMERY_PARTII", 150},
                 });
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    lin::sumyLinii(tvMain, "LP", {});
}

// An exact text match: "4" alone means a further issue, while "04", " 4" or a missing parameter
// falls to the other kinds. The parameter is read afresh in AfterCreate, BeforeShow and
// EdytujRekord, so it must not change while the list lives, or the row condition, the columns and
// the edit would follow different kinds.
bool TfmRbfKorLst::dalszeWydanie() const
{
    return parametr(kRodzaj) == QLatin1String("4");
}

// The kind decides the rows as well: a further issue gets no ILOSC condition, so its lines are not
// filtered out at ILOSC 0, while the other kinds show only lines above 0. Both settings come
// before the base's creation.
void TfmRbfKorLst::AfterCreate()
{
    if (dalszeWydanie())
        SetParam(QStringLiteral("_@MASTER_MI"), QStringLiteral("PI_RODZAJ_KOREKTY_4"));
    else
        rdMain->Conditions.insert(
            {QStringLiteral("ILOSC"),
             TvynDbWhereConditions(vynSqlGlobal::woGreater, QStringLiteral("0"), QString(), false, false)});
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    TfmKorektyLst::AfterCreate();
}

// For "4" the columns ILOSC_PRZYJETA, ILOSC and ILOSC_DOSTEPNA go and the before and after pair
// stays; for the other kinds it is the reverse. Hiding follows the base's step, so that step
// cannot undo it.
void TfmRbfKorLst::BeforeShow()
{
    TfmKorektyLst::BeforeShow();
    const bool dalsze = dalszeWydanie();
    const char *ukryte[] = {"ILOSC_PRZYJETA", "ILOSC", "ILOSC_DOSTEPNA"};
    const char *przedPo[] = {"ILOSC_PO_KOREKCIE", "ILOSC_PRZED_KOREKTA"};
    // The arrays have three and two elements, so they are different types and the conditional
    // needs a common one; the span gives it without copying, and both arrays outlive the loop.
    for (const char *pole : dalsze ? std::span<const char *const>(ukryte) : std::span<const char *const>(przedPo)) {
        const int k = ZnajdzKolumne(QLatin1String(pole));
        if (k < 0)
            continue;
        tvMain->setColumnVisible(k, false);
        tvMain->setColumnCustomizable(k, false);
    }
}

int TfmRbfKorLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa &p = params ? *params : wlasne;
    // Assigned, so it overwrites a kind the caller put in; for the other kinds the parameters go
    // on as they came.
    if (dalszeWydanie())
        p[kRodzaj] = QStringLiteral("4");
    return edycjaKorekty(*this, LogicObject, parametr(QStringLiteral("_@FK_VALUE")), values, p);
}

bool TfmRbfKorLst::Potwierdz()
{
    return niePusta(SaRekordy(), "Nie można zatwierdzić pustego zwrotu.");
}

// ---- sales corrections ----

TfmRbfSprKorLst::TfmRbfSprKorLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmKorektyLst(logIndex, sqlIndex, params, owner, "Korekta faktury ", "Nabywca ")
{
    zbuduj();
}

TfmRbfSprKorLst::TfmRbfSprKorLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmKorektyLst(std::move(params), std::move(objects), owner, "Korekta faktury ", "Nabywca ")
{
    zbuduj();
}

TfmRbfSprKorLst::~TfmRbfSprKorLst() = default;

void TfmRbfSprKorLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRbfSprKorLst"));
    sbEdytuj->setToolTip(QStringLiteral("Dokonaj korekty pozycji"));
    sbUsun->setToolTip(QStringLiteral("Usuń pozycję z korekty"));
    // Serves as the flag that AfterCreate sets and EdytujRekord reads. Its parent paInfo is made
    // by the base constructor, and the explicit hide keeps the box unseen when the panel itself is
    // shown.
    ckKorekta_Do_Zaliczki = new QCheckBox(paInfo);
    ckKorekta_Do_Zaliczki->setObjectName(QStringLiteral("ckKorekta_Do_Zaliczki"));
    ckKorekta_Do_Zaliczki->hide();
    DodajKolumny(*this,
                 {
                     {"ID", 20, false, false},
                     {"LP", 70},
                     {"PRD_KOD", 150},
                     {"PRD_NAZWA", 200},
                     {"PRD_OPIS", 300, false},
                     {"JM_KOD", 40},
                     {"ILOSC", 70, true, true, "cxerIlosc"},
                     {"CENA_WALUTA", 70, false, true, "cxerKwota"},
                     {"RABAT", 60, true, true, "cxerKwota"},
                     {"CENA_WALUTA_RABAT", 70, true, true, "cxerKwota"},
                     {"SVT_KOD", 40, false},
                     {"WARTOSC_NETTO", 80, true, true, "cxerKwota"},
                     {"WARTOSC_VAT", 80, true, true, "cxerKwota"},
                     {"WARTOSC_BRUTTO", 80, true, true, "cxerKwota"},
                 });
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    lin::sumyLinii(tvMain, "LP", {"WARTOSC_NETTO", "WARTOSC_VAT", "WARTOSC_BRUTTO"});
}

// Follows three links to tell an advance invoice: with key 120, FK_DEW_KORYGOWANY_ 95, FK_DKM 7
// and KOD "FZA" the box is ticked. A step runs only on a positive number from the one before; when
// a link or a table is missing, `kod` stays empty, the box is unticked and the document is treated
// as an ordinary sales correction.
void TfmRbfSprKorLst::AfterCreate()
{
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · "));
    // The corrected document's kind: an advance invoice is corrected in its own form.
    QString korygowany;
    QString rodzaj;
    QString kod;
    const int klucz = parametr(QStringLiteral("_@FK_VALUE")).trimmed().toInt();
    if (TvynTable *dew = lin::tabela("MI_DEW"); dew && klucz > 0) {
        dew->SelectFieldPk(korygowany, QStringLiteral("FK_DEW_KORYGOWANY_"), QString::number(klucz));
        if (korygowany.trimmed().toInt() > 0)
            dew->SelectFieldPk(rodzaj, QStringLiteral("FK_DKM"), QString::number(korygowany.trimmed().toInt()));
    }
    if (TvynTable *dkm = lin::tabela("MI_DKM"); dkm && rodzaj.trimmed().toInt() > 0)
        dkm->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(rodzaj.trimmed().toInt()));
    ckKorekta_Do_Zaliczki->setChecked(kod.trimmed() == QLatin1String("FZA"));
    TfmKorektyLst::AfterCreate();
    sbUsun->setVisible(!ckKorekta_Do_Zaliczki->isChecked());
}

int TfmRbfSprKorLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa &p = params ? *params : wlasne;
    // Written for both outcomes, over what the caller gave, because LogRbfSprKor::Edytuj picks the
    // form from it. The box must be set by then, so AfterCreate has to run before the first edit.
    p[QStringLiteral("KOREKTA_DO_ZALICZKI")] =
        ckKorekta_Do_Zaliczki->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return edycjaKorekty(*this, LogicObject, parametr(QStringLiteral("_@FK_VALUE")), values, p);
}

// This class sets no row condition, so the check is only whether the correction has a line to
// show, whatever its amounts.
bool TfmRbfSprKorLst::Potwierdz()
{
    return niePusta(SaRekordy(), "Nie można zatwierdzić pustej korekty.");
}
