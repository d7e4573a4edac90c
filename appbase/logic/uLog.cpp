// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLog.h"

#include "uAppBrakFunkcji.h"
#include "uAppLog.h"
#include "uAppLogPomoc.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"

#include "Convert.h"
#include "FbAttachment.h"
#include "FbProcedure.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

using namespace AppLogPomoc;
using AppLog::vynValue;

namespace {

// These names serve both as column names and as keys of the value maps. UZT_ID is left out when a
// save compares or lists changed columns, because it follows the user who saves and not the edit
// itself.
const QString kUztId = QStringLiteral("UZT_ID");
const QString kNowy = QStringLiteral("NOWY");
const QString kKod = QStringLiteral("KOD");
const QString kIdLog = QStringLiteral("ID");
const QString kZmiany = QStringLiteral("ZMIANY");
const QString kSystemowyLog = QStringLiteral("SYSTEMOWY");

// The right a write asks, held as the rights window ticks it: the code itself among the user's, so
// that a node's code is held by its own grant and not by one right under it (which still shows its
// menus and areas, LogCommon::Uprawnienie).
bool prawoZapisu(const QString &kod)
{
    // An empty code, a right that is not held and a missing AppData end alike in a refusal. The
    // AppData test also guards the dereference in the return below.
    if (kod.isEmpty() || !LogCommon::Uprawnienie(kod, QString()) || !AppData)
        return false;
    return LogCommon::KodWPrawach(AppData->Val(mapy::kUzytkownik, QStringLiteral("UPRAWNIENIA")), kod, true);
}

// The condition "column IN (keys)", one key a line.
TvynConditions warunekKluczy(const QString &kolumna, const QStringList &klucze)
{
    TvynConditions warunki;
    warunki.emplace(kolumna, TvynDbWhereConditions(vynSqlGlobal::woIn, klucze.join(u'\n'), QString(), false, false));
    return warunki;
}

// Work of the object that runs code of a derived class (a module's overrides, its operations and
// forms): an exception it throws ends as -1 and one ERROR line naming the work.
template <class Praca>
int chronione(const QString &praca, int identyfikator, Praca &&wykonaj)
{
    try {
        // The return sits inside the try so that the result of the work passes through unchanged.
        // A caller cannot tell the -1 of an exception from another -1 except by the log line.
        return wykonaj();
    } catch (...) {
        BladLogu(QStringLiteral("[TLog] Wyjątek w %1 obiektu logiki %2: %3")
                     .arg(praca)
                     .arg(identyfikator)
                     .arg(OpisWyjatku()));
        return -1;
    }
}

}   // namespace

const QString TLog::RekordZmieniony =
    QStringLiteral("Rekord został zmieniony przez innego użytkownika. Zamknij formularz i otwórz go ponownie.");

const QString TLog::RekordSystemowy = QStringLiteral("Nie można usunąć rekordu systemowego!");

const QString TLog::BrakUprawnien = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");

// No letter of a right's code, so no user's rights hold it by accident.
const QString TLog::BezPrawa = QStringLiteral("-");
const TLog::TPrawoOperacji TLog::TylkoOdczyt{TLog::TPrawoOperacji::Rodzaj::Odczyt};
const TLog::TPrawoOperacji TLog::PrawoWSlocie{TLog::TPrawoOperacji::Rodzaj::WSlocie};

TLog::TLog(int identyfikator) : m_identyfikator(identyfikator)
{
    if (identyfikator < 0 || identyfikator == IDX("MI_MAIN") || !AppIF)
        return;
    // After the early return above or a failed lookup m_tabela stays null and the object still
    // exists. Methods that need the record test the pointer themselves, mostly answering -1.
    m_tabela = AppIF->Tables.Val(identyfikator);
    if (!m_tabela)
        AppIF->Kom(QStringLiteral("Nie znaleziono obiektu sql [ ") + QString::number(identyfikator)
                       + QStringLiteral(" ] dla obiektu logiki!"),
                   vynKmn::kmnBlad, 0);
}

TLog::~TLog() = default;

// ---- Virtual operations ------------------------------------------------------------------------------

QString TLog::NewPKValue()
{
    // Zapisz passes this empty key on to the insert, so a class whose table needs a ready key has
    // to override it.
    return QString();
}

void TLog::Services()
{}

int TLog::ZapiszWiele(const QString &pkList, TAppMapa *wartosci, bool sprawdzaj)
{
    if (!wartosci || wartosci->empty())
        return odpowiedz::kBrakPolDoEdycji;
    MapD(QStringLiteral("TLog::Zapisz->_values"), wartosci);
    TextD(QStringLiteral("TLog::Zapisz->_pkList"), pkList);
    // An unreadable list gives nullopt, which is reported further down. The right and the table
    // are tested first, so a user without the right gets the rights message even for a bad list;
    // the right is then asked with an empty key.
    std::optional<QStringList> klucze = KluczeCalkowite(pkList);
    // The right of the first record stands for the list, as in UsunWiele.
    if (const int prawo =
            Prawo(Polecenie::Edytuj, klucze && !klucze->isEmpty() ? klucze->front() : QString(), wartosci);
        prawo <= 0)
        return prawo;
    if (!m_tabela)
        return -1;
    // The user stamp is settled in the caller's own map. A table without UZT_ID drops the key, a
    // missing key gets the logged-in user's id, and "-1" removes the key so that the update does
    // not mention the column.
    const auto uzytkownik = wartosci->find(kUztId);
    if (!m_tabela->FieldExists(kUztId))
        wartosci->erase(kUztId);
    else if (uzytkownik == wartosci->end())
        (*wartosci)[kUztId] = IdUzytkownika();
    else if (uzytkownik->second == QLatin1String("-1"))
        wartosci->erase(uzytkownik);   // the column keeps its stored value
    const QString nazwa = m_tabela->getName();
    SqlD(QStringLiteral("AppLog::Edytuj->_values [") + nazwa + u']', wartosci);
    SqlD(QStringLiteral("AppLog::Edytuj->_pkList [") + nazwa + u']', pkList);
    if (!klucze) {
        BladLogu(QStringLiteral("[TLog::ZapiszWiele] Niepoprawna lista kluczy '%1'.").arg(pkList));
        return -1;
    }
    klucze->removeDuplicates();
    if (klucze->isEmpty())
        return 0;
    return wJednejTransakcji([&] {
        int wynik = 1;
        // 1200 keys make three updates, of 500, 500 and 200 keys, since mid() cuts the last slice
        // at the end of the list. The first result that is not positive stops the loop, and
        // wJednejTransakcji then undoes the earlier slices.
        for (qsizetype i = 0; i < klucze->size() && wynik > 0; i += iPACZKA_USUWANIA) {
            const TvynConditions warunki = warunekKluczy(m_tabela->getPrimaryKey(), klucze->mid(i, iPACZKA_USUWANIA));
            QString pole;
            // The failing column's name ends in the local pole; the caller receives the code
            // alone.
            wynik = m_tabela->UpdateWhere(wartosci, pole, m_tabela->MakeWhere(&warunki, QString()), sprawdzaj);
        }
        return wynik;
    });
}

// An empty text has two effects: Blad shows nothing for the code, and odmowPrawa falls back to
// BrakUprawnien.
QString TLog::ListaBledow(int, const QString &)
{
    return QString();
}

int TLog::SprawdzPoprawnosc(const QString &, TAppMapa *, QString &, bool, bool)
{
    return 1;
}

int TLog::WstawPustyRekord(TAppMapa *, TAppMapa *)
{
    return 0;
}

int TLog::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Key "0" stands for a record that does not exist yet, so a KodPrawa that follows the record
    // must decide from the values.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    return otworzEdycje(false, QStringLiteral("0"), params, wartosci, owner);
}

int TLog::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    return otworzEdycje(true, QString::number(id), params, wartosci, owner);
}

int TLog::EdytujWiele(TAppMapa *, TAppMapa *, QWidget *)
{
    if (AppIF)
        AppIF->Blad(odpowiedz::kEdycjaWieluRekordow, QStringLiteral("1"), vynKmn::kmnInformacja, 0);
    return 0;
}

int TLog::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    // The form gets the source record's key together with edycja false: the key says what to copy,
    // the flag that a new record is added. This is also why the add right is asked above and not
    // the edit right.
    return otworzEdycje(false, QString::number(id), params, wartosci, owner);
}

int TLog::Usun(const QString &pk, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    // This is the bare deletion behind the right. The question, the system row test, the
    // attachments and the history row belong to UsunRekord, so a direct call goes without them.
    return m_tabela ? AppLog::Usun(m_tabela, pk) : -1;
}

int TLog::UsunWiele(const QString &pkList, TAppMapa *params)
{
    if (pkList.isEmpty())
        return 0;
    std::optional<QStringList> klucze = KluczeCalkowite(pkList);
    // The right of the first record stands for the list (the rows of one list: one document's lines).
    // It is asked first, so that an object without a table also refuses by the rights message.
    if (const int prawo = Prawo(Polecenie::Usun, klucze && !klucze->isEmpty() ? klucze->front() : QString());
        prawo <= 0)
        return prawo;
    if (!m_tabela)
        return -1;
    if (!klucze) {
        BladLogu(QStringLiteral("[TLog::UsunWiele] Niepoprawna lista kluczy '%1'.").arg(pkList));
        return -1;
    }
    // Duplicates go before anything is counted, because the history text below takes its number
    // from the size of this list.
    klucze->removeDuplicates();
    // The system rows must be known before the question and the deletion. If they cannot be read
    // the whole list is refused, since a protected row could otherwise go with the rest.
    const std::optional<QStringList> systemowe = kluczeSystemowe(*klucze);
    if (!systemowe)
        return -1;
    // The match is by text, which is why kluczeSystemowe writes its keys as plain decimal numbers.
    for (const QString &klucz : *systemowe)
        klucze->removeAll(klucz);
    // Nothing is left either because the list held no keys, which ends quietly, or because it held
    // system rows alone, which is explained to a user who asked. Both give 0.
    if (klucze->isEmpty())
        return systemowe->isEmpty() ? 0 : odmowSystemowego(params);
    if (!zapytaj(params, QStringLiteral("Czy na pewno usunąć zaznaczone rekordy?")))
        return 0;
    const int wynik = usunPaczkami(*klucze);
    if (wynik > 0) {
        const QString opis =
            QStringLiteral("Usunieto ") + QString::number(klucze->size()) + QStringLiteral(" czynnosci");
        // One row stands for the whole list, hence record id 0 and status 2. With 3 keys of which
        // 1 is a system row, the text counts 2.
        const TAppMapa historia{{QStringLiteral("OPIS"), opis}};
        DodajHistorie(&historia, 2, m_tabela, 0);
        if (!systemowe->isEmpty())
            odmowSystemowego(params);   // the rows that stay, said once
    }
    return wynik;
}

QString TLog::TekstSystemowego() const
{
    return RekordSystemowy;
}

void TLog::ZmienDbTech(TvynDbTech *dbt)
{
    // A null back-end is ignored, so the table keeps the one it has.
    if (m_tabela && dbt)
        m_tabela->ChangeDbT(dbt);
}

int TLog::Wstaw(TAppMapa *, const TWstawienie &wstawienie)
{
    // The row comes first because the history row needs the key it returns. A refused insert
    // leaves no history.
    const int wynik = wstawienie.wiersz();
    if (wynik > 0)
        wstawienie.historia(wynik);
    return wynik;
}

// ---- Non-virtual operations ----------------------------------------------------------------------------

QString TLog::KodPrawa(Polecenie polecenie, const QString &, const TAppMapa *) const
{
    switch (polecenie) {
    case Polecenie::Dodaj: return m_prawa.dodaj;
    case Polecenie::Edytuj: return m_prawa.edytuj;
    case Polecenie::Usun: return m_prawa.usun;
    // Approval and return to draft end here with an empty code, which MaPrawo refuses, until a
    // derived class names a right for them.
    default: return QString();
    }
}

bool TLog::TylkoDoPodgladu(int id) const
{
    // Read only by a user the area showing the record is open to: a right of the edit right's branch.
    return BrakPrawaEdycji(id)
        && LogCommon::Uprawnienie(LogCommon::GalazPrawa(KodPrawa(Polecenie::Edytuj, QString::number(id), nullptr)),
                                  QString());
}

bool TLog::BrakPrawaEdycji(int id) const
{
    const QString klucz = QString::number(id);
    const QString kod = KodPrawa(Polecenie::Edytuj, klucz, nullptr);
    // Each part excludes a case in which no right is missing: a record not stored yet, a command
    // without a code, which is closed to everyone, and a command that needs no right.
    return id > 0 && !kod.isEmpty() && kod != BezPrawa && !MaPrawo(Polecenie::Edytuj, klucz);
}

int TLog::Podglad(int id, TAppMapa *params, QWidget *owner)
{
    // The flag is set in a copy, so a map the caller reuses for a later edit does not stay
    // read-only. The form is opened directly and not through Edytuj, which would ask the edit
    // right and refuse the very users this is for.
    TAppMapa p = params ? *params : TAppMapa();
    p[QStringLiteral("_@PODGLAD")] = AppLog::kJeden;
    TAppMapa w;
    otworzEdycje(true, QString::number(id), &p, &w, owner);
    return 0;
}

bool TLog::MaPrawo(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const
{
    const QString kod = KodPrawa(polecenie, pk, wartosci);
    // BezPrawa is compared before the user's rights are searched, because its "-" is not a code a
    // user could hold.
    return kod == BezPrawa || prawoZapisu(kod);
}

int TLog::Prawo(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci)
{
    // KodPrawa is asked again for the refusal, so an override must give the same code for the same
    // arguments and have no side effects.
    return MaPrawo(polecenie, pk, wartosci) ? 1 : odmowPrawa(KodPrawa(polecenie, pk, wartosci));
}

int TLog::odmowPrawa(const QString &kod)
{
    if (IF && IF->Log)
        IF->Log->Info(QStringLiteral("[TLog] Odmowa prawa %1 (obiekt logiki %2).")
                          .arg(kod.isEmpty() ? QStringLiteral("(brak)") : kod)
                          .arg(m_identyfikator));
    const QString tekst = ListaBledow(m_prawa.kod, QString());
    if (AppIF)
        AppIF->Kom(tekst.isEmpty() ? BrakUprawnien : tekst, vynKmn::kmnInformacja, 0);
    // The refusal is negative whatever the rights hold: a code of -1001 is returned as it is,
    // while 0, the default, becomes -1. Callers can therefore treat every result up to 0 as
    // refused.
    return m_prawa.kod < 0 ? m_prawa.kod : -1;
}

int TLog::Blad(int kod, const QString &szczegoly, vynKmn::KmnTyp typ)
{
    const QString tekst = ListaBledow(kod, szczegoly);
    if (!tekst.isEmpty() && AppIF)
        AppIF->Kom(tekst, typ, 0);
    return kod;
}

int TLog::Zapisz(bool edycja, const QString &pk, QString &pole, TAppMapa *wartosci, bool waliduj, bool sprawdzaj)
{
    // Validation, key creation and Wstaw are virtual and run inside this one guard, so an
    // exception from a derived class reaches the form as -1.
    return chronione(QStringLiteral("Zapisz"), m_identyfikator, [&] {
        MapD(QStringLiteral("TLog::Zapisz->_values"), wartosci);
        TextD(QStringLiteral("TLog::Zapisz->_trybEdycji"), edycja ? QStringLiteral("Tak") : QStringLiteral("Nie"));
        TextD(QStringLiteral("TLog::Zapisz->_pkValue"), pk);
        // A new record is described by its values, whatever key the caller gives it. Asked first, so
        // that an object without a table also refuses by the rights message.
        if (const int prawo = edycja ? Prawo(Polecenie::Edytuj, pk, wartosci)
                                     : Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci);
            prawo <= 0)
            return prawo;
        if (!m_tabela || !wartosci)
            return -1;
        // Validation precedes NewPKValue, so a refused record uses up no key; for such an insert
        // the validation still sees pk as "0". It gets the caller's own map and may change the
        // values that are then written.
        if (waliduj) {
            const int poprawnosc = SprawdzPoprawnosc(pk, wartosci, pole, edycja, false);
            if (poprawnosc <= 0)
                return poprawnosc;
        }
        // An insert with "0" gets a generated key, while an insert with a key such as "57" keeps
        // it. An update keeps its key in every case.
        const QString klucz = !edycja && pk == QLatin1String("0") ? NewPKValue() : pk;
        // An insert is given end() on purpose, so a note kept under the same key cannot send it
        // into the version check.
        const auto odczyt = edycja ? m_odczytane.find(klucz) : m_odczytane.end();
        // Without a noted record there is no version to compare. The lock-waiting insert needs
        // transactions of its own for its attempts, so it is chosen only while the table is on the
        // default back-end; inside a caller's transaction the plain path is used.
        if (odczyt == m_odczytane.end())
            return !edycja && ZapisCzekaNaBlokady() && m_tabela->getDbT() == DomyslnyDbT()
                ? wstawCzekajacNaBlokady(klucz, pole, wartosci, sprawdzaj)
                : zapiszRekord(edycja, klucz, pole, wartosci, sprawdzaj);
        // The check and the update in one transaction: the locked row cannot change in between.
        const TAppMapa odczytane = odczyt->second;
        return wJednejTransakcji([&] {
            const int wersja = sprawdzWersje(klucz, odczytane, *wartosci);
            if (wersja <= 0)
                return wersja;
            const int wynik = zapiszRekord(true, klucz, pole, wartosci, sprawdzaj);
            // The record is read again before the transaction ends, so a second save from the same
            // open form is compared with what the first one wrote and not with the values first
            // loaded.
            if (wynik > 0)
                ZapamietajRekord(klucz);
            return wynik;
        });
    });
}

int TLog::ZapiszPola(const QString &pk, TAppMapa &wartosci)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, pk, &wartosci); prawo < 1)
        return prawo;
    QString pole;
    const int kod = Zapisz(true, pk, pole, &wartosci, true, true);
    // Only codes from -101 to -199 are shown here; for others, such as -1, this method stays
    // silent. When the table layer named no column and a single field was being saved, that field
    // must be the one refused, so its name is used.
    if (kod < -100 && kod > -200 && AppIF)
        AppIF->Blad(kod, pole.isEmpty() && wartosci.size() == 1 ? wartosci.begin()->first : pole,
                    vynKmn::kmnInformacja);
    return kod;
}

int TLog::zapiszRekord(bool edycja, const QString &klucz, QString &pole, TAppMapa *wartosci, bool sprawdzaj)
{
    // The row and its history row in one transaction: a save whose history row cannot be written fails.
    return wJednejTransakcji([&] {
        // It starts positive so that a Wstaw that does not call historia is not taken for a failed
        // history row.
        int historia = 1;
        int wynik = 0;
        if (!edycja) {
            // Both functions refer to variables of this call, so an override of Wstaw must run
            // them before it returns and must not keep them.
            const TWstawienie wstawienie{klucz,
                                         [&] { return AppLog::Dodaj(m_tabela, klucz, pole, wartosci, sprawdzaj); },
                                         [&](int id) { historia = historiaZapisu(false, id, wartosci, TAppMapa()); }};
            wynik = Wstaw(wartosci, wstawienie);
        } else {
            // The old values have to be read before the update; afterwards the row would hold the
            // new ones and the list of changes would come out empty.
            const TAppMapa zapisane = zapisaneWartosci(klucz, *wartosci);
            wynik = AppLog::Edytuj(m_tabela, klucz, pole, wartosci, sprawdzaj);
            if (wynik > 0)
                historia = historiaZapisu(true, wynik, wartosci, zapisane);
        }
        // A row saved under key 57 whose history gives 0 turns into -1 here, and the transaction
        // around it is then rolled back. A refusal of the row itself keeps its own code.
        return wynik > 0 && historia <= 0 ? -1 : wynik;
    });
}

int TLog::wstawCzekajacNaBlokady(const QString &klucz, QString &pole, TAppMapa *wartosci, bool sprawdzaj)
{
    // The flag is what WProbaZapisu reports: while it is set, a Wstaw that meets a lock returns
    // the code without a message, because another attempt may still succeed.
    m_probaZapisu = true;
    const int wynik = WTransakcjiCzekajacNaBlokady(
        *this, [&] { return zapiszRekord(false, klucz, pole, wartosci, sprawdzaj); },
        [](int w) { return w == iREKORD_ZABLOKOWANY; });
    m_probaZapisu = false;
    // Any result but the lock code is final, success and other refusals alike. If the lock
    // outlasted the attempts, the user is told below and the caller gets -1, not the lock code.
    if (wynik != iREKORD_ZABLOKOWANY)
        return wynik;
    if (AppIF)
        AppIF->Kom(TvynFireBirdErrorCodes::komunikatBledu(-901, vyn::fb::gds::LockConflict), vynKmn::kmnInformacja, 0);
    return -1;
}

int TLog::historiaZapisu(bool edycja, int klucz, TAppMapa *wartosci, const TAppMapa &zapisane)
{
    (*wartosci)[kZmiany] = tekstZmian(*wartosci, edycja ? &zapisane : nullptr);   // cut by DodajHistorie
    const int wynik = DodajHistorie(wartosci, edycja ? 1 : 0, m_tabela, klucz);
    // ZMIANY was lent to the map for the history call alone. It is taken out again so that the
    // caller's values do not carry it into a later save as if it were a field.
    wartosci->erase(kZmiany);
    if (wynik <= 0)
        BladLogu(QStringLiteral("[TLog::Zapisz] Nie zapisano historii rekordu %1 (obiekt logiki %2).")
                     .arg(klucz)
                     .arg(m_identyfikator));
    return wynik;
}

void TLog::ZapamietajRekord(const QString &pk)
{
    // The row is read into a local map first, and a failed read removes the older note. Later
    // saves then run without the version check instead of comparing with outdated values.
    TAppMapa rekord;
    if (m_tabela && !pk.isEmpty() && m_tabela->SelectRecordPk(&rekord, pk, true) > 0)
        m_odczytane[pk] = std::move(rekord);
    else
        m_odczytane.erase(pk);
}

void TLog::ZapomnijRekord(const QString &pk)
{
    m_odczytane.erase(pk);
}

void TLog::ZapamietajPole(const QString &pk, const QString &kolumna, const QString &wartosc)
{
    const auto odczyt = m_odczytane.find(pk);
    // A column that was not part of the noted row is not added, because the note must hold only
    // what was really read.
    if (odczyt != m_odczytane.end() && odczyt->second.count(kolumna))
        odczyt->second[kolumna] = wartosc;
}

int TLog::sprawdzWersje(const QString &klucz, const TAppMapa &odczytane, const TAppMapa &wartosci) const
{
    // Compared are the columns that are both saved now and present in the note.
    // JestIdentyfikatorem is required because these names become part of the SQL text, where
    // parameters cannot stand for column names.
    QStringList pola;
    for (const auto &entry : wartosci) {
        const QString &kolumna = entry.first;
        if (kolumna != kUztId && odczytane.count(kolumna) && JestIdentyfikatorem(kolumna)
            && m_tabela->FieldExists(kolumna))
            pola << kolumna;
    }
    const QString kluczGlowny = m_tabela->getPrimaryKey();
    auto *dbt = dynamic_cast<TvynDbTechIBC *>(m_tabela->getDbT());
    // With nothing to compare, or with a back-end of another type or without a connection, the
    // save goes on without a lock.
    if (pola.isEmpty() || !JestIdentyfikatorem(kluczGlowny) || !dbt || !dbt->MainConnection())
        return 1;
    vyn::fb::FbStatement st(*dbt->MainConnection());
    // A column Firebird reserves (OFFSET) is named in quotes, as the table layer's own statements name it.
    QStringList nazwy = pola;
    if (const TvynDbEngine *silnik = m_tabela->getDbE())
        for (QString &nazwa : nazwy)
            nazwa = silnik->ColumnName(nazwa);
    // For the columns NAZWA and OFFSET the query selects both in that order, the second in quotes.
    // The order matters, as the loop below reads field i as pola[i], which keeps the plain names
    // used as map keys. The record's key is bound as a parameter.
    const QString sql = QStringLiteral("SELECT ") + nazwy.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
        + m_tabela->getName() + QStringLiteral(" WHERE ") + kluczGlowny + QStringLiteral(" = ? WITH LOCK");
    vyn::fb::FbTransaction &tr = dbt->getTransaction();
    // The result is false both for an error and for a missing row, so the error is examined first.
    const bool odczytany = st.prepare(tr, sql) && st.bindAll({klucz}) && st.execute(tr) && st.fetch();
    if (const vyn::fb::FbError &blad = st.lastError()) {
        BladLogu(QStringLiteral("[TLog::Zapisz] ") + blad.toString());
        if (AppIF)
            AppIF->Kom(TvynFireBirdErrorCodes::komunikatBledu(blad), vynKmn::kmnInformacja, 0);
        // Both kinds of conflict mean that another transaction holds or has just changed the row;
        // they get the lock code, and every other database error becomes -1.
        const bool zablokowany =
            blad.kind == vyn::fb::FbErrorKind::LockConflict || blad.kind == vyn::fb::FbErrorKind::UpdateConflict;
        return zablokowany ? iREKORD_ZABLOKOWANY : -1;
    }
    if (!odczytany)
        return 1;   // the row is gone: the update says so
    for (int i = 0; i < pola.size(); ++i) {
        const QString teraz = vyn::fb::regionalText(st, i);
        const QString &nowa = wartosci.at(pola[i]);
        // Say the note holds "10" and the form saves "15". A row still at "10" passes, and so does
        // one already at "15", since the outcome is the same; a row at "12" is refused. A new
        // value of kNull is compared as empty text.
        if (teraz != odczytane.at(pola[i]) && teraz != (nowa == AppLog::kNull ? QString() : nowa)) {
            if (AppIF)
                AppIF->Kom(RekordZmieniony, vynKmn::kmnInformacja, 0);
            return iREKORD_ZMIENIONY;
        }
    }
    return 1;
}

int TLog::UsunRekord(const QString &pk, TAppMapa *params)
{
    return chronione(QStringLiteral("UsunRekord"), m_identyfikator, [&] {
        // Without a table the right is still asked: a user without it gets the rights message.
        if (!m_tabela) {
            const int prawo = Prawo(Polecenie::Usun, pk);
            return prawo <= 0 ? prawo : -1;
        }
        // The row is read once, before anything is deleted, because the right, the validation and
        // the history row at the end all need its values.
        TAppMapa rekord;
        m_tabela->SelectRecordPk(&rekord, pk, true);
        // The system row test comes before the right, so every user gets the same explanation for
        // a built-in row. A row without a SYSTEMOWY value counts as "0".
        if (vynValue(&rekord, kSystemowyLog, QStringLiteral("0")) == QLatin1String("1"))
            return odmowSystemowego(params);
        // The right is asked with the stored values for classes whose rights depend on the record.
        // Usun asks it once more by key alone.
        if (const int prawo = Prawo(Polecenie::Usun, pk, &rekord); prawo <= 0)
            return prawo;
        QString pole;
        // The flags false and true tell the validation that this is a deletion and not an edit.
        const int poprawnosc = SprawdzPoprawnosc(pk, &rekord, pole, false, true);
        if (poprawnosc <= 0)
            return poprawnosc;
        if (!zapytaj(params, QStringLiteral("Czy na pewno usunąć wskazany rekord?")))
            return 0;
        const int wynik = Usun(pk, params);
        // Attachments and history follow a successful deletion, so a refused one leaves both
        // untouched. Their results do not change the one returned.
        if (wynik > 0) {
            UsunZalaczniki(pk, QString::number(m_identyfikator));
            DodajHistorie(&rekord, 2, m_tabela, vyn::rtl::StrToIntDef(pk, 0));
        }
        return wynik;
    });
}

int TLog::Transakcja(bool start, bool zatwierdz, TvynDbTech *dbt)
{
    if (!dbt)
        return -1;
    if (start) {
        // The object is moved before the start, so that whatever it runs next goes through the
        // transaction's back-end.
        ZmienDbTech(dbt);
        return dbt->StartTrans();
    }
    const int wynik = zatwierdz ? dbt->CommitTrans() : dbt->RollbackTrans();
    // The object returns to the default back-end even when the commit or rollback failed. The
    // back-end passed in is not released here; it stays the caller's.
    ZmienDbTech(DomyslnyDbT());
    return wynik;
}

int TLog::UsunZalaczniki(const QString &idRekordu, const QString &identyfikator)
{
    const std::optional<qint64> rekord = Calkowita(idRekordu);
    const std::optional<qint64> mi = Calkowita(identyfikator);
    TvynTable *zalaczniki = AppIF ? AppIF->Tables.Val(IDX("MI_ZLC")) : nullptr;
    TvynTable *naglowki = AppIF ? AppIF->Tables.Val(IDX("MI_ZNG")) : nullptr;
    TvynDbTechIBC *dbt = AppDM ? AppDM->DbT : nullptr;
    if (!rekord || !mi || !zalaczniki || !naglowki || !dbt || !dbt->MainConnection())
        return -1;

    // The ids are collected first and the block closes the query before the deletions start, so no
    // cursor stays open on rows that are being removed.
    QList<int> wersje;
    {
        vyn::fb::FbStatement st(*dbt->MainConnection());
        const QString sql = QStringLiteral("SELECT Z.ID FROM ZALACZNIKI Z "
                                           "JOIN ZALACZNIKI_NAGLOWKI N ON Z.FK_ZLC_ZNG = N.ID "
                                           "WHERE N.MI = ? AND N.ID_REKORDU = ?");
        if (!st.prepare(dbt->getTransaction(), sql) || !st.bindAll({*mi, *rekord})
            || !st.execute(dbt->getTransaction())) {
            BladLogu(QStringLiteral("[TLog::UsunZalaczniki] ") + st.lastError().toString());
            return -1;
        }
        while (st.fetch())
            wersje << st.value(0).toInt();
        // fetch() ends the loop both at the last row and on an error. Without this test a broken
        // read would pass for a complete list.
        if (st.lastError())
            return -1;
    }
    int wynik = 1;
    for (const int id : std::as_const(wersje)) {
        // The version row goes first, then its stored bytes. The first failure returns at once and
        // leaves the headers in place for the versions that remain.
        wynik = zalaczniki->DeletePk(QString::number(id));
        if (wynik > 0)
            wynik = AppLog::UsunPlikBinarny(id);
        if (wynik < 1)
            return wynik;
    }
    const TAppMapa naglowek{{QStringLiteral("MI"), QString::number(*mi)},
                            {QStringLiteral("ID_REKORDU"), QString::number(*rekord)}};
    // Headers go last because the versions point to them through FK_ZLC_ZNG. This also runs when
    // no version was found, which clears a header without versions.
    naglowki->DeleteWhere(naglowki->MakeWhere(&naglowek, QString()));
    return wynik;
}

// ---- Published operations ------------------------------------------------------------------------------

void TLog::UstawOperacje(int k, TLogOperation operacja)
{
    UstawOperacje(k, std::move(operacja), TPrawoOperacji());
}

void TLog::UstawOperacje(int k, TLogOperation operacja, TPrawoOperacji prawo)
{
    // The operation and its right are stored under the same index, and the other methods rely on
    // that pairing. A number outside the range is logged and changes nothing.
    if (k >= 0 && k < iLICZBA_OPERACJI) {
        m_operacje[std::size_t(k)] = std::move(operacja);
        m_prawaOperacji[std::size_t(k)] = std::move(prawo);
    } else
        BladLogu(QStringLiteral("[TLog] Operacja %1 poza zakresem 0..%2.").arg(k).arg(iLICZBA_OPERACJI - 1));
}

bool TLog::MaOperacje(int k) const
{
    return k >= 0 && k < iLICZBA_OPERACJI && bool(m_operacje[std::size_t(k)]);
}

int TLog::Operacja(int k, TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik) const
{
    if (!MaOperacje(k)) {
        BladLogu(QStringLiteral("[TLog] Obiekt logiki %1 nie ma operacji %2.").arg(m_identyfikator).arg(k));
        return -1;
    }
    return chronione(QStringLiteral("operacji %1").arg(k), m_identyfikator, [&] {
        const TPrawoOperacji &prawo = m_prawaOperacji[std::size_t(k)];
        // A right is tested here when the registration named a command or a code. A slot marked
        // PrawoWSlocie is entered directly, as its own body asks.
        if (prawo.rodzaj == TPrawoOperacji::Rodzaj::Polecenie || prawo.rodzaj == TPrawoOperacji::Rodzaj::Kod)
            if (!MaPrawoOperacji(k, id, params))
                // Prawo's message and code; the registered objects are never const themselves.
                return const_cast<TLog *>(this)->odmowPrawa(KodOperacji(k, id, params));
        return m_operacje[std::size_t(k)](params, owner, id, wynik);
    });
}

const TLog::TPrawoOperacji &TLog::PrawoOperacji(int k) const
{
    // A static object is needed because the method returns a reference, which must stay valid for
    // an empty slot too. Its undecided kind leads KodOperacji to an empty code.
    static const TPrawoOperacji brak;
    return MaOperacje(k) ? m_prawaOperacji[std::size_t(k)] : brak;
}

QString TLog::KodOperacji(int k, int id, const TAppMapa *params) const
{
    const TPrawoOperacji &prawo = PrawoOperacji(k);
    switch (prawo.rodzaj) {
    case TPrawoOperacji::Rodzaj::BezPrawa: return BezPrawa;
    case TPrawoOperacji::Rodzaj::Kod: return prawo.kod;
    case TPrawoOperacji::Rodzaj::Polecenie:
        // An id of 0 or less becomes "0", the key KodPrawa takes for a new record: id 12 asks
        // about "12", id -1 about "0".
        return KodPrawa(prawo.polecenie, id > 0 ? QString::number(id) : QStringLiteral("0"), params);
    default: return QString();
    }
}

bool TLog::MaPrawoOperacji(int k, int id, const TAppMapa *params) const
{
    // This kind has no code to test in advance; KodOperacji would answer empty and the slot would
    // look refused.
    if (PrawoOperacji(k).rodzaj == TPrawoOperacji::Rodzaj::WSlocie)
        return true;
    const QString kod = KodOperacji(k, id, params);
    return kod == BezPrawa || prawoZapisu(kod);
}

int TLog::OperacjaObiektu(int identyfikator, int k, TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    const TLog *obiekt = AppIF ? AppIF->Logs.Val(identyfikator) : nullptr;
    if (!obiekt) {
        if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[TLog] Brak obiektu logiki %1 (operacja %2).").arg(identyfikator).arg(k));
        return -1;
    }
    return obiekt->Operacja(k, params, owner, id, wynik);
}

QString TLog::Warianty(int identyfikator, QWidget *owner, TAppMapa params)
{
    TAppMapa wynik;
    // The hook works on this method's own copy of the parameters, so its changes do not reach the
    // caller. The result code is dropped: a missing object or a hook that writes no "WHERE" leaves
    // the text empty.
    OperacjaObiektu(identyfikator, iWARIANTY, &params, owner, 0, &wynik);
    return vynValue(&wynik, QStringLiteral("WHERE"));
}

// ---- Private ------------------------------------------------------------------------------------------

int TLog::otworzEdycje(bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The form is looked up before the call because not every identifier registers one. Such an
    // object reports the function as unavailable and gives -1.
    if (!AppIF || !AppIF->Edits.Exs(m_identyfikator)) {
        FunkcjaNiedostepna(QStringLiteral("[TLog] formularz edycji dla indeksu %1").arg(m_identyfikator));
        return -1;
    }
    return chronione(QStringLiteral("formularzu edycji"), m_identyfikator, [&] {
        return AppIF->Edits.Val(m_identyfikator)(m_identyfikator, edycja, id, params, wartosci, owner);
    });
}

bool TLog::zapytaj(const TAppMapa *params, const QString &pytanie) const
{
    if (!odUzytkownika(params))
        return true;
    // Without AppIF the question cannot be put, and that counts as a "no": nothing is deleted
    // unconfirmed.
    return AppIF && AppIF->Kom(pytanie, vynKmn::kmnZapytanie, 0) == vynKmn::odpTak;
}

bool TLog::odUzytkownika(const TAppMapa *params)
{
    // A missing parameter reads as "0", so a deletion counts as the user's own unless the caller
    // says otherwise; "1" silences both the question and the system row message.
    return vynValue(params, QStringLiteral("_@DONT_ASK"), QStringLiteral("0")) == QLatin1String("0");
}

int TLog::odmowSystemowego(const TAppMapa *params) const
{
    if (AppIF && odUzytkownika(params))
        AppIF->Kom(TekstSystemowego(), vynKmn::kmnInformacja, 0);
    return 0;
}

TAppMapa TLog::zapisaneWartosci(const QString &pk, const TAppMapa &wartosci) const
{
    QStringList pola;
    for (const auto &entry : wartosci) {
        const QString &kolumna = entry.first;
        if (kolumna != kUztId && kolumna != kNowy && JestIdentyfikatorem(kolumna) && m_tabela->FieldExists(kolumna))
            pola << kolumna;
    }
    // KOD is read even when it is not among the saved values; the contains() test keeps it from
    // being selected twice.
    if (m_tabela->FieldExists(kKod) && !pola.contains(kKod))
        pola << kKod;
    TAppMapa zapisane;
    if (pola.isEmpty())
        return zapisane;
    if (const TvynDbEngine *silnik = m_tabela->getDbE())
        for (QString &pole : pola)
            pole = silnik->ColumnName(pole);   // OFFSET in quotes; the row's keys stay the plain names
    const TAppMapa klucz{{m_tabela->getPrimaryKey(), pk}};
    // The key condition limits the read to the one record about to be updated, and it runs on the
    // table's current back-end, so inside the same transaction as the update.
    m_tabela->SelectRecordWhereFields(&zapisane, pola.join(u','), m_tabela->MakeWhere(&klucz, QString()), true);
    return zapisane;
}

std::optional<QStringList> TLog::kluczeSystemowe(const QStringList &klucze) const
{
    // The rows are read whole, as UsunRekord reads one: a SYSTEMOWY column the dictionary record
    // does not describe still protects its rows.
    QStringList systemowe;
    for (qsizetype i = 0; i < klucze.size(); i += iPACZKA_USUWANIA) {
        const TvynConditions warunki = warunekKluczy(kIdLog, klucze.mid(i, iPACZKA_USUWANIA));
        TvynRecordSet wiersze;
        // A negative count is a failed read and voids the whole answer. An empty list means
        // something else: the rows were read and none of them is protected.
        if (m_tabela->SelectRecordSet(&wiersze, m_tabela->MakeWhere(&warunki, QString()), QString(), true) < 0)
            return std::nullopt;
        for (const TvynRecord &wiersz : wiersze)
            if (vynValue(&wiersz, kSystemowyLog, QStringLiteral("0")) == QLatin1String("1"))
                systemowe << QString::number(vyn::rtl::StrToInt64Def(vynValue(&wiersz, kIdLog), 0));
    }
    return systemowe;
}

int TLog::usunPaczkami(const QStringList &klucze)
{
    return wJednejTransakcji([&] {
        int wynik = 1;
        // Unlike warunekKluczy, which joins its keys by line breaks, AppLog::UsunWiele is given
        // them separated by commas. A failed slice ends the loop and the transaction takes back
        // the slices before it.
        for (qsizetype i = 0; i < klucze.size() && wynik > 0; i += iPACZKA_USUWANIA)
            wynik = AppLog::UsunWiele(m_tabela, klucze.mid(i, iPACZKA_USUWANIA).join(u','));
        return wynik;
    });
}

int TLog::wJednejTransakcji(const std::function<int()> &praca)
{
    // Inside a transaction of the caller the statements join it; the caller commits.
    if (m_tabela->getDbT() != DomyslnyDbT())
        return praca();
    const WlasnyDbT dbt;
    if (!dbt)
        return -1;
    int wynik = Transakcja(true, false, dbt.get()) > 0 ? praca() : -1;
    // The end is called even when the start failed, because it also moves the object back to the
    // default back-end before dbt goes out of scope.
    const int koniec = Transakcja(false, wynik > 0, dbt.get());
    // Work that succeeded but could not be committed is reported as -1, so no caller takes a key
    // for a row that was not stored. A refusal keeps its own code whatever the rollback returned.
    if (wynik > 0 && koniec < 1)
        wynik = -1;
    return wynik;
}
