// SPDX-License-Identifier: GPL-3.0-or-later
// LogZprPz: the withdrawal of an item from production and from planning, the work-centre change, the
// consumption-correction check and the product card.
#include "uLogZprPz.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uOdpowiedzi.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"

namespace {

// The history status of a withdrawal from production.
constexpr int kHistoriaWycofania = 13;
// Shared tail of the questions in the table below whose anuluj is false;
// PokazKomunikatWycofaniaZProdukcji puts the entry's introduction in front of it.
const QString kPytanieUsun = QStringLiteral("Czy na pewno usunąć wskazany rekord?");

struct PytanieWycofania
{
    int status;   // 0 for any other
    vynKmn::KmnTyp typ;
    const char *wstep;
    bool anuluj;
};

// The lookup starts from the last entry and replaces it on an exact match, so the entry with
// status 0 must stay last. Status 4, for example, matches none of 1, 2 and 3 and gets the
// cancellation question.
constexpr PytanieWycofania kPytaniaWycofania[] = {
    {1, vynKmn::kmnZapytanie, "", false},
    {2, vynKmn::kmnOstrzezenie, "Wybrany produkt jest aktualnie w produkcji. ", false},
    {3, vynKmn::kmnOstrzezenie, "Produkcja została zakończona. ", false},
    {0, vynKmn::kmnOstrzezenie, "Produkcja została zakończono i wystawiono dokumenty PW RW. ", true},
};

// A field the row does not hold gives an empty text, so callers can pass a row that was not filled
// because its view was absent or found nothing.
QString poleWiersza(const TvynRecord &wiersz, const char *pole)
{
    const auto it = wiersz.find(QLatin1String(pole));
    return it == wiersz.end() ? QString() : it->second.trimmed();
}

}   // namespace

int LogZprPz::PokazKomunikatWycofaniaZProdukcji(int status)
{
    const PytanieWycofania *p = &kPytaniaWycofania[std::size(kPytaniaWycofania) - 1];
    for (const PytanieWycofania &k : kPytaniaWycofania)
        if (k.status == status) {
            p = &k;
            break;
        }
    const QString tekst =
        QString::fromUtf8(p->wstep) + (p->anuluj ? QStringLiteral("Czy na pewno anulować produkcję?") : kPytanieUsun);
    // Without the application interface nobody can be asked; odpNie makes WycofajZProdukcji stop,
    // since it goes on only for odpTak.
    return AppIF ? AppIF->Kom(tekst, p->typ, 0) : vynKmn::odpNie;
}

// A refused right returns Prawo's own code, an unreadable status or a declined question returns 0,
// and otherwise the result of the database procedure is passed back.
int LogZprPz::WycofajZProdukcji(TAppMapa *params, QWidget *, int id, TAppMapa *wynik)
{
    if (const int prawo = Prawo(Polecenie::Usun, QString::number(id)); prawo <= 0)
        return prawo;
    // A null params is replaced by a local map so that the code below can read and write p freely;
    // those changes reach the caller only when a map was passed.
    TAppMapa puste;
    TAppMapa &p = params ? *params : puste;
    // The status from the table; the texts of the history from the view row where the view holds one.
    QString statusTekst;
    if (!Tabela() || Tabela()->SelectFieldPk(statusTekst, QStringLiteral("STATUS"), QString::number(id)) <= 0)
        return 0;
    // The status picks both the question and the procedure. Text that is not a number becomes 0,
    // which takes the last question and SPI_P_ZPRPZ_WYCOFAJ, like any status other than 4 in the
    // choice of procedure.
    const int status = statusTekst.trimmed().toInt();
    TvynRecord wiersz;
    // Read before the procedure runs, so the history describes the item as it stood before the
    // withdrawal.
    if (TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_ZPRPZ")) : nullptr)
        widok->SelectRecordPk(&wiersz, QString::number(id), true);
    const bool wiele = AppLog::vynValue(&p, QStringLiteral("MULTI_USUWANIE"), QStringLiteral("0")) == u"1";
    // The flag only tells this method to skip the question; it is taken out because the same map
    // goes to the procedure as its parameters.
    p.erase(QStringLiteral("MULTI_USUWANIE"));
    if (!wiele && PokazKomunikatWycofaniaZProdukcji(status) != vynKmn::odpTak)
        return 0;
    // A PI_ZPRPZ_ID already given by the caller is kept. The history entry reads the key back from
    // the map, so it refers to the same item as the procedure call.
    p.try_emplace(QStringLiteral("PI_ZPRPZ_ID"), QString::number(id));
    const int wynikProcedury =
        AppLog::SPExecute(status == 4 ? IDX("SPI_P_ZPRPZ_USUN") : IDX("SPI_P_ZPRPZ_WYCOFAJ"), &p, wynik);
    if (wynikProcedury > 0) {
        const QString kod = poleWiersza(wiersz, "PRD_KOD");
        const TAppMapa historia{{QStringLiteral("KOD"), kod},
                                {QStringLiteral("OPIS"),
                                 QStringLiteral("Wycofanie z produkcji ") + ZwrocOpisStatusu(status)
                                     + QStringLiteral(" produktu ") + kod + QStringLiteral("; Nr seryjny: ")
                                     + poleWiersza(wiersz, "NUMER_SERYJNY") + QStringLiteral("; Zlecenie produkcyjne: ")
                                     + poleWiersza(wiersz, "KOD")}};
        DodajHistorie(&historia, kHistoriaWycofania, Tabela(),
                      AppLog::vynIntValue(&p, QStringLiteral("PI_ZPRPZ_ID"), id));
    }
    return wynikProcedury;
}

// Changes no data: an existing item and an id of 0 or less both give 0, while a missing record
// gives kBrakRekordu after the error message.
int LogZprPz::KorektaZuzycia(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    if (id <= 0)
        return 0;
    if (!Tabela() || Tabela()->RecordCount(QStringLiteral(" WHERE ID = ") + QString::number(id)) <= 0) {
        if (AppIF)
            AppIF->Blad(odpowiedz::kBrakRekordu, QString());
        return odpowiedz::kBrakRekordu;
    }
    return 0;
}

// Returns -1 when both keys are blank, 0 when no form is registered under the number found, and 1
// once the opener was called, whatever happened in the form.
int LogZprPz::PokazKarteProduktu(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QString nsr = AppLog::vynValue(params, QStringLiteral("FK_NSR")).trimmed();
    const QString pozycja = AppLog::vynValue(params, QStringLiteral("FK_ZPRPZ")).trimmed();
    if (nsr.isEmpty() && pozycja.isEmpty())
        return -1;
    const int n = AppIF && AppIF->IConst ? AppIF->IConst(QStringLiteral("FFI_KRTPRD")) : 0;
    const TFreeFormOpener otworz = AppIF ? AppIF->FreeForms.Val(n) : TFreeFormOpener();
    if (!otworz)
        return 0;
    TAppMapa mapa{{QStringLiteral("FK_NSR"), nsr}, {QStringLiteral("FK_ZPRPZ"), pozycja}};
    otworz(n, owner, &mapa);
    return 1;
}

// Narrows the selection to items with stages in status 1 to 3, lets the dialog name one FK_OTC and
// two work centres, then moves the matching stages in a single update.
int LogZprPz::ZmienGniazdoProdukcyjne(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString()); prawo <= 0)
        return prawo;
    const QStringList klucze = vyn::views::KluczeCalkowite(AppLog::vynValue(params, QStringLiteral("_@PK_LIST")));
    TvynView *etapy = AppIF ? AppIF->Views.Val(IDX("MI_EPR")) : nullptr;
    vyn::data::StringList lista;
    // An empty key list would give "IN ()", which is not valid SQL; the query is skipped, lista
    // stays empty and the method ends with message -309.
    if (!klucze.isEmpty() && etapy)
        etapy->SelectListWhere(&lista, QStringLiteral("FK_ZPRPZ"),
                               QStringLiteral(" WHERE FK_ZPRPZ IN (") + klucze.join(u',')
                                   + QStringLiteral(") AND ZPRPZ_STATUS BETWEEN 1 AND 3"),
                               false, false, false);
    QStringList wybrane;
    for (const vyn::data::StringItem &w : lista)
        wybrane << w.text.trimmed();
    // An item may be returned for several of its stages, so rows 7, 7, 9 become the list 7,9.
    wybrane.removeDuplicates();
    wybrane = vyn::views::KluczeCalkowite(wybrane.join(u','));
    if (wybrane.isEmpty())
        return Blad(-309, QString(), vynKmn::kmnInformacja);
    TAppMapa puste;
    TAppMapa &p = params ? *params : puste;
    // The dialog gets the narrowed list, the same one the update uses. When the caller passed a
    // map, its own list is overwritten too.
    p[QStringLiteral("_@PK_LIST")] = wybrane.join(u',');
    TAppMapa wartosci;
    const int odpowiedz = AppIF ? AppIF->Dialog(IDX("DI_GPRD"), &wartosci, &p, nullptr) : 0;
    if (odpowiedz <= 0)
        return odpowiedz;
    const QStringList otc = vyn::views::KluczeCalkowite(AppLog::vynValue(&wartosci, QStringLiteral("FK_OTC")));
    const QStringList zGniazda = vyn::views::KluczeCalkowite(AppLog::vynValue(&wartosci, QStringLiteral("FK_GPD1")));
    const QStringList naGniazdo = vyn::views::KluczeCalkowite(AppLog::vynValue(&wartosci, QStringLiteral("FK_GPD2")));
    TvynTable *tabela = vyn::views::Tabela(IDX("MI_EPR"));
    // Each choice must be exactly one key; none or several ends here without an update.
    if (otc.size() != 1 || zGniazda.size() != 1 || naGniazdo.size() != 1 || !tabela)
        return 0;
    // The old centre is part of the condition, so stages placed elsewhere keep their centre. With
    // FK_OTC 5, centres 3 and 8 and items 7,9, FK_GPD becomes 8 where FK_OTC = 5, FK_GPD = 3 and
    // FK_ZPRPZ is 7 or 9.
    TvynRecord zmiana{{QStringLiteral("FK_GPD"), naGniazdo.front()}};
    QString pole;
    return tabela->UpdateWhere(&zmiana, pole,
                               QStringLiteral(" WHERE FK_OTC = ") + otc.front() + QStringLiteral(" AND FK_GPD = ")
                                   + zGniazda.front() + QStringLiteral(" AND FK_ZPRPZ IN (") + wybrane.join(u',')
                                   + u')',
                               false);
}

// Here id is the key of a row in MI_NMRSRJ, not of an order item; the procedure receives it as
// PI_NSR_ID.
int LogZprPz::WycofajZPlanowania(TAppMapa *, QWidget *, int id, TAppMapa *wynik)
{
    if (const int prawo = Prawo(Polecenie::Usun, QString::number(id)); prawo <= 0)
        return prawo;
    if (!AppIF || AppIF->Kom(QStringLiteral("Czy na pewno usunąć rekord?"), vynKmn::kmnZapytanie, 0) != vynKmn::odpTak)
        return 0;
    TvynRecord numer;
    TvynView *numery = AppIF->Views.Val(IDX("MI_NMRSRJ"));
    // A row that already has an FK_ZPR is not found. numer then stays empty, its document key is
    // blank and the check below ends with the message.
    if (numery)
        numery->SelectRecordWhere(
            &numer, QStringLiteral(" WHERE ID = ") + QString::number(id) + QStringLiteral(" AND FK_ZPR IS NULL"), true);
    const QString dokument = poleWiersza(numer, "FK_DEW_ZAMOWIENIE");
    QString statusDokumentu;
    TvynTable *dokumenty = vyn::views::Tabela(IDX("MI_DEW"));
    const bool jestDokument = dokumenty && vyn::views::KluczeCalkowite(dokument).size() == 1
        && dokumenty->SelectFieldPk(statusDokumentu, QStringLiteral("STATUS"), dokument) > 0;
    // toInt gives 0 for a blank field as well as for a real 0; okStatus tells them apart, because
    // only a real 0 may pass.
    bool okStatus = false;
    const int statusProdukcji = poleWiersza(numer, "STATUS_PRODUKCJI").toInt(&okStatus);
    if (!jestDokument || statusDokumentu.trimmed().toInt() < 2 || !okStatus || statusProdukcji != 0) {
        AppIF->Kom(QStringLiteral("Nieodpowiedni status dokumentu zamówienia."), vynKmn::kmnInformacja, 0);
        return 0;
    }
    const QString ilosc = poleWiersza(numer, "POZOSTALO_DO_ZAPLANOWANIA");
    TAppMapa we{{QStringLiteral("PI_NSR_ID"), QString::number(id)},
                {QStringLiteral("PI_ILOSC"), ilosc.isEmpty() ? QStringLiteral("0") : ilosc}};
    return AppLog::SPExecute(IDX("SPI_P_ZPRPZ_WYCOFAJ_Z_PLANOWANIA"), &we, wynik);
}
