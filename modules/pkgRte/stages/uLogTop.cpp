// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogTop.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uRtePomoc.h"
#include "uRtePrawa.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <array>

namespace {

using rte::kFkTpr;
using rte::kKod;
using rte::kZero;
// Keeps the rules for adding, checking and deleting the stages of a technology. Dodaj carries the
// main path: it settles the operation, stores a row through WstawPustyRekord, opens the edit form
// on that row and deletes it again if the form returns less than 1. One values map runs through
// these steps, so what is put in before the insert is stored and what is put in after it reaches
// only the form. Refusals with their own code go through Blad, and ListaBledow supplies the text
// for a code.
const QString kFkOtc = QStringLiteral("FK_OTC");

// Each code here has its text in kBledyEtapow, whose size is fixed at 2; a further code needs both
// an entry and a larger array.
constexpr int iSKLADNIK_NA_ETAPIE = -201;
constexpr int iNIE_DODAWAJ = -203;

using vyn::views::TKomunikat;
constexpr std::array<TKomunikat, 2> kBledyEtapow{{
    {iSKLADNIK_NA_ETAPIE,
     "Nie można usunąć etapu produkcji, ponieważ istnieje składnik receptury wykorzystywany na tym etapie. "},
    {iNIE_DODAWAJ, "Nie można dodać etapu. "},
}};

}   // namespace

LogTop::LogTop() : TLog(IDX("MI_TOP"))
{
    UstawPrawa(rte::kPrawoTechnologii);
}

QString LogTop::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_TOP_ID"));
}

QString LogTop::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyEtapow);
}

int LogTop::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool edycja, bool usuwanie)
{
    // The key passes through an int, so a text that is not a number becomes "0".
    const QString id = QString::number(pk.toInt());
    if (usuwanie) {
        TvynTable *skladniki = vyn::views::Tabela(IDX("MI_SRC"));
        const TvynConditions naEtapie{{QStringLiteral("FK_TOP"), rte::Warunek(vynSqlGlobal::woEqual, id)}};
        if (skladniki && skladniki->RecExists(skladniki->MakeWhere(&naEtapie, QString())))
            return Blad(iSKLADNIK_NA_ETAPIE, QString(), vynKmn::kmnInformacja);
        // A deletion ends here and never reaches the name check below.
        return 1;
    }
    TvynConditions taSama{{kFkTpr, rte::Warunek(vynSqlGlobal::woEqual, AppLog::vynValue(wartosci, kFkTpr))},
                          {kKod, rte::Warunek(vynSqlGlobal::woEqual, AppLog::vynValue(wartosci, kKod))}};
    // While editing, the stage's own row is left out. Otherwise stage 15, saved again under an
    // unchanged name, would find itself and be refused.
    if (edycja)
        taSama.insert({QStringLiteral("ID"), rte::Warunek(vynSqlGlobal::woNotEqual, id)});
    if (Tabela() && Tabela()->RecordCount(Tabela()->MakeWhere(&taSama, QString())) > 0) {
        AppIF->Kom(QStringLiteral("Nazwa etapu produkcji musi być unikalna w ramach technologii produkcji."),
                   vynKmn::kmnInformacja);
        return -1;
    }
    return 1;
}

int LogTop::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    TAppMapa puste;
    TAppMapa *w = wartosci ? wartosci : &puste;
    // try_emplace fills only what is missing: a WYMAGANA of "0" from the caller stays "0", an
    // absent one becomes "1".
    w->try_emplace(kKod, QString());
    w->try_emplace(QStringLiteral("WYMAGANA"), QStringLiteral("1"));
    QString pole;
    return Zapisz(false, kZero, pole, w, false, false);
}

int LogTop::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // A missing right is returned as it is, before anything is asked for or stored.
    if (const int prawo = Prawo(Polecenie::Dodaj, kZero, wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalne;
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    if (const int tpr = rte::Liczba(w, kFkTpr); tpr > 0) {
        QString kompletacja;
        if (TvynTable *t = vyn::views::Tabela(IDX("MI_TPR")))
            t->SelectFieldPk(kompletacja, QStringLiteral("KOMPLETACJA"), QString::number(tpr));
        if (kompletacja == QStringLiteral("1"))
            return Blad(iNIE_DODAWAJ, QString(), vynKmn::kmnInformacja);
    }
    const QString otc = AppLog::vynValue(w, kFkOtc);
    if (!otc.isEmpty() && otc != kZero)
        return 0;
    int operacja = rte::Liczba(params, QStringLiteral("ID_OTC"));
    if (operacja <= 0) {
        TAppMapa p;
        const int n = IDX("MI_OTC");
        operacja = AppIF->fmLista(n, true, n, n, &p, owner);
    }
    if (operacja <= 0)
        return 0;
    w->try_emplace(kFkOtc, QString::number(operacja));
    if (const int tpr = rte::Liczba(params, QStringLiteral("ID_TPR")); tpr > 0)
        (*w)[kFkTpr] = QString::number(tpr);
    const int nowy = WstawPustyRekord(params, w);
    if (nowy <= 0)
        return 0;
    // Set after the insert, so the stored row still has its empty name while the form receives the
    // operation's code as the proposed one.
    QString kodOperacji;
    if (TvynTable *t = vyn::views::Tabela(IDX("MI_OTC")))
        t->SelectFieldPk(kodOperacji, kKod, AppLog::vynValue(w, kFkOtc));
    (*w)[kKod] = kodOperacji;
    // The form treats the stored stage as a new one.
    TAppMapa lokalneParametry;
    TAppMapa *p = params ? params : &lokalneParametry;
    (*p)[QStringLiteral("_@PK_VALUE")] = QString::number(nowy);
    const int n = Identyfikator();
    // Without a registered form the result is -1, which leads into the same clean-up as a form
    // that was not confirmed.
    const int wynik = AppIF->Edits.Exs(n) ? AppIF->Edits.Val(n)(n, true, QString::number(nowy), p, w, owner) : -1;
    // The row was stored before the form opened, so it has to be undone here: for a new key 37,
    // first the attachments of 37 go, then row 37.
    if (wynik < 1) {
        UsunZalaczniki(QString::number(nowy), QString::number(n));
        if (Tabela())
            Tabela()->DeletePk(QString::number(nowy));
    }
    return wynik;
}
