// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogAkt.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKlnZegar.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QDate>
#include <QDateTime>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// These two keys serve as field names in the value maps and as filter keys for the chooser, so one
// spelling has to fit both uses.
const QString kFkOkn = QStringLiteral("FK_OKN");
const QString kFkKnt = QStringLiteral("FK_KNT");
// The rights' area of the CRM.
const QString kObszarCrm = QStringLiteral("9");
// Minutes, turned into seconds only where the end of the event is computed: 30 * 60 = 1800.
constexpr int kMinutyKontaktu = 30;

// MI_ZLC stands here twice because its table and its view are separate objects.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_AKT")},
    {TPrzeniesienie::Tabela, IDX("MI_ZLC")},
    {TPrzeniesienie::Widok, IDX("MI_ZLC")},
    {TPrzeniesienie::Tabela, IDX("MI_ZNG")},   // an attachment's header, written before its version
};

// The contact person chosen from the contractor's persons: the chooser's result.
int wskazOsobe(int kontrahent, QWidget *owner)
{
    // The same index goes in for all three index arguments of the list call, and the FK_KNT entry
    // narrows the choice to one contractor's persons.
    const int n = IDX("MI_OKN");
    TAppMapa p{{QStringLiteral("_@SIZE"), QStringLiteral("M")},
               {QStringLiteral("_@TITLE"), QStringLiteral(" · WSKAŻ OSOBĘ KONTAKTOWĄ · ")},
               {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
               {kFkKnt, QString::number(kontrahent)}};
    // With no application interface the result is -1, which Dodaj takes like any other result
    // below 1: it stops before a row exists.
    return AppIF ? AppIF->fmLista(n, true, n, n, &p, owner) : -1;
}

}   // namespace

LogAkt::LogAkt() : TLog(IDX("MI_AKT"))
{
    // The list's own delete and multiple delete ask the same rights.
    UstawPrawa({QStringLiteral("UPR_CRM_AKT_DDW"), QStringLiteral("UPR_CRM_AKT_EDC"), QStringLiteral("UPR_CRM_AKT_USW"),
                iBRAK_UPRAWNIEN});
}

QString LogAkt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_AKT_ID"));
}

QString LogAkt::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iBRAK_UPRAWNIEN, "Nie masz uprawnień do wykonania tej operacji."}});
}

// Fills only the keys that are still absent, so a person or date set by Dodaj or Klonuj survives.
// The defaults go into the caller's own map when there is one, and the form opened next receives
// them with it.
int LogAkt::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    TAppMapa lokalne;
    TAppMapa *rekord = wartosci ? wartosci : &lokalne;
    rekord->try_emplace(QStringLiteral("FK_UZT"), AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString());
    rekord->try_emplace(QStringLiteral("RODZAJ_KONTAKTU"), QStringLiteral("telefon"));
    rekord->try_emplace(QStringLiteral("NOWY"), QStringLiteral("1"));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, rekord, false, false);
}

int LogAkt::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // A refusal goes back to the caller unchanged, before any chooser or transaction opens.
    if (const int r = prawo("UPR_CRM_AKT_DDW"); r <= 0)
        return r;
    // Local maps stand in for null arguments, because the form leaves its answers about the next
    // contact in the params map and they are read after it closes.
    TAppMapa lokalneWartosci, lokalneParams;
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    TAppMapa *p = params ? params : &lokalneParams;
    int osoba = vynIntValue(w, kFkOkn, 0);
    const int kontrahent = vynIntValue(w, kFkKnt, 0);
    // The contractor has to be read before this line; from here on it lives only in the local
    // variable.
    w->erase(kFkKnt);
    if (osoba == 0) {
        osoba = wskazOsobe(kontrahent, owner);
        // Leaving here happens outside the transaction, so there is no placeholder row to undo.
        if (osoba < 1)
            return osoba;
    }
    (*w)[kFkOkn] = QString::number(osoba);
    // Declared outside the lambda because the key is needed after the transaction, for the link to
    // the next contact.
    int id = 0;
    const int wynik = WTransakcji(*this, [&] {
        id = WstawPustyRekord(p, w);
        return id > 0 ? OtworzFormularzEdycji(*this, id, p, w, owner) : 0;
    });
    // Planning waits until the activity's transaction has ended with success, so trouble with the
    // calendar event can't undo the saved activity.
    if (wynik > 0) {
        TAppMapa wyniki;
        Nastepny_Kontakt(p, owner, id, &wyniki);
    }
    return id > 0 ? wynik : 0;
}

int LogAkt::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Editing doesn't plan a next contact; the form locks that box for an existing activity.
    if (const int r = prawo("UPR_CRM_AKT_EDC"); r <= 0)
        return r;
    return WTransakcji(*this, [&] { return OtworzFormularzEdycji(*this, id, params, wartosci, owner); });
}

int LogAkt::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int r = prawo("UPR_CRM_AKT_DDW"); r <= 0)
        return r;
    TAppMapa lokalneWartosci, lokalneParams;
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    TAppMapa *p = params ? params : &lokalneParams;
    w->erase(kFkKnt);
    int kopia = 0;
    const int wynik = WTransakcji(*this, [&] {
        QString osoba;
        // The person comes from the source row and replaces any FK_OKN the caller passed.
        if (Tabela())
            Tabela()->SelectFieldPk(osoba, kFkOkn, QString::number(id));
        // One reading of the clock gives both fields. Two readings around midnight could pair the
        // old date with 00:00. The event link is set to the null marker so the copy doesn't share
        // the source's calendar event.
        const QDateTime teraz = kln::Teraz();
        (*w)[kFkOkn] = osoba;
        (*w)[QStringLiteral("DATA_KONTAKTU")] = vyn::rtl::DateToStr(teraz.date());
        (*w)[QStringLiteral("CZAS_KONTAKTU")] = vyn::rtl::TimeToStr(teraz.time());
        (*w)[QStringLiteral("FK_AKT_KLN")] = QStringLiteral("_@NULL");
        kopia = WstawPustyRekord(p, w);
        if (kopia <= 0)
            return kopia;
        (*p)[QStringLiteral("_@PK_VALUE")] = QString::number(kopia);
        return OtworzFormularzEdycji(*this, id, p, w, owner);
    });
    if (wynik > 0) {
        TAppMapa wyniki;
        Nastepny_Kontakt(p, owner, wynik, &wyniki);
    }
    return wynik;
}

int LogAkt::Usun(const QString &pk, TAppMapa *)
{
    if (const int r = prawo("UPR_CRM_AKT_USW"); r <= 0)
        return r;
    return Tabela() ? AppLog::Usun(Tabela(), pk) : -1;
}

void LogAkt::ZmienDbTech(TvynDbTech *dbt)
{
    TLog::ZmienDbTech(dbt);
    PrzeniesRekordy(kRekordy, dbt);
}

int LogAkt::Nastepny_Kontakt(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    QDate dzien;
    // The date is parsed only when the flag is 1, and a date that can't be parsed ends the method
    // quietly, as if no contact had been asked for.
    if (vynIntValue(params, QStringLiteral("ZAPLANUJ_KONTAKT"), 0) != 1
        || !vyn::rtl::TryStrToDate(vynValue(params, QStringLiteral("NASTEPNY_KONTAKT")), dzien))
        return 0;
    // A date of 12 May saved at 14:20 gives an event from 14:20 to 14:50. At 23:45 the end falls
    // at 00:15 on the following day, since the seconds are added to a full date and time.
    const QDateTime poczatek(dzien, kln::Teraz().time());
    TAppMapa wartosci{
        {QStringLiteral("DATA_ROZPOCZECIA"), vyn::rtl::DateTimeToStr(poczatek)},
        {QStringLiteral("DATA_ZAKONCZENIA"), vyn::rtl::DateTimeToStr(poczatek.addSecs(kMinutyKontaktu * 60))},
        {QStringLiteral("FK_KLN_OKN"), vynValue(params, kFkOkn, QStringLiteral("0"))},
        {QStringLiteral("TEMAT"), QStringLiteral("Następny kontakt")}};
    TAppMapa parametry{{QStringLiteral("KOLOR_ETYKIETY"), QStringLiteral("0")},
                       {QStringLiteral("ALL_DAY_EVENT"), QStringLiteral("0")}};
    // Without the events logic the result stays 0 and takes the same path as an event that wasn't
    // saved.
    TLog *zdarzenia = AppIF ? AppIF->Logs.Val(IDX("MI_KLN")) : nullptr;
    const int zdarzenie = zdarzenia ? zdarzenia->Dodaj(&parametry, &wartosci, owner) : 0;
    if (zdarzenie < 1) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Następny kontakt nie został zaplanowany."), vynKmn::kmnInformacja, 0);
        return 0;
    }
    // The record holds one field, so the update leaves the rest of the activity as the form saved
    // it.
    TvynRecord link{{QStringLiteral("FK_AKT_KLN"), QString::number(zdarzenie)}};
    QString pole;
    if (Tabela())
        Tabela()->UpdatePk(&link, pole, QString::number(id), false, false);
    return 0;
}

int LogAkt::prawo(const char *kod)
{
    // Callers test for a result above zero, so success has to stay positive.
    if (LogCommon::Uprawnienie(QString::fromLatin1(kod), kObszarCrm))
        return 1;
    return Blad(iBRAK_UPRAWNIEN, QString(), vynKmn::kmnInformacja);
}
