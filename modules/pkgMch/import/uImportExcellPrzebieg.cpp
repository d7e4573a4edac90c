// SPDX-License-Identifier: GPL-3.0-or-later
#include "uImportExcellPrzebieg.h"

#include "Convert.h"
#include "uAppDM.h"
#include "uAppGraniceKolumn.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uImportExcellKolumny.h"
#include "uLog.h"
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynTable.h"
#include "vynStringList.h"
#include "ufrImportExcellDlg.h"

#include "FbError.h"

#include <QDate>
#include <cmath>
#include <QSet>
#include <optional>
#include <utility>
#include <vector>

namespace {

QString tekstImportExcellPrzebieg(const char *t)
{
    return QString::fromUtf8(t);
}

QString znacznikNull()
{
    return AppDM && AppDM->DbE && !AppDM->DbE->NullValue.isEmpty() ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
}

TvynTable *tabela(const char *identyfikator)
{
    return AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

// Saves a new record through the identifier's logic object: its key, or 0 or below.
int zapisz(const char *identyfikator, TAppMapa &wartosci)
{
    TLog *logika = AppIF ? AppIF->Logs.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
    if (!logika)
        return -1;
    QString pole;
    return logika->Zapisz(false, QStringLiteral("0"), pole, &wartosci, false, false);
}

// The reason of a refused statement for the failure report: the data module's Polish sentence for
// a refusal of the database; the engine's text is in the log.
QString powodBledu(const vyn::fb::FbError &blad)
{
    if (blad.isConnectionLost())
        return QStringLiteral("Utracono połączenie z serwerem bazy danych.");
    const QString odmowa = TvynFireBirdErrorCodes::odmowa(blad);
    return odmowa.isEmpty() ? QStringLiteral("Baza danych odmówiła zapisu rekordu.") : odmowa;
}

// The run's back-end with the target's table records on it. Whatever ends the run, the records
// return to the main back-end and what was not committed is rolled back. Its failures are kept
// for the report, not shown.
class TStrazPrzebiegu
{
public:
    explicit TStrazPrzebiegu(const TCelImportu &cel) : m_dbt(AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr)
    {
        if (!m_dbt)
            return;
        m_dbt->ShowsFailures = false;
        m_dbt->OnError = [this](const vyn::fb::FbError &blad) { m_blad = blad; };
        // Every record is the same statements: each prepared once, on the main back-end too
        // (the keys come from it).
        m_dbt->SetKeepsStatements(true);
        m_glowny = dynamic_cast<TvynDbTechIBC *>(AppDM->DbT);
        if (m_glowny && !m_glowny->BindsValues())
            m_glowny->SetKeepsStatements(true);
        else
            m_glowny = nullptr;
        for (const char *identyfikator : cel.rekordy)
            if (TvynTable *t = tabela(identyfikator))
                m_rekordy.push_back(t);
        for (TvynTable *t : m_rekordy)
            t->ChangeDbT(m_dbt);
        m_dbt->StartTrans();
    }
    ~TStrazPrzebiegu()
    {
        if (!m_dbt)
            return;
        if (!m_zakonczona)
            m_dbt->RollbackTrans();
        for (TvynTable *t : m_rekordy)
            t->ChangeDbT(AppDM->DbT);
        if (m_glowny)
            m_glowny->SetKeepsStatements(false);
        AppDM->DeleteDbT(m_dbt);
    }
    TStrazPrzebiegu(const TStrazPrzebiegu &) = delete;
    TStrazPrzebiegu &operator=(const TStrazPrzebiegu &) = delete;

    bool gotowa() const { return m_dbt != nullptr; }
    // The last failure of a statement since the previous call.
    std::optional<vyn::fb::FbError> wezBlad() { return std::exchange(m_blad, std::nullopt); }
    // Dictionary entries found or created by the run, by dictionary, field and value in capitals
    // (as the lookup compares them): a value repeated down the sheet is looked up once.
    std::map<QString, int> &wpisy() { return m_wpisy; }
    // Whether no record of the target holds the value in the field, compared as the uniqueness
    // query compares (in capitals, trailing spaces aside): the field's values are read in one
    // statement at its first check, then the run adds the values of the records it saves.
    bool wolny(TvynTable &cel, const QString &pole, const QString &wartosc)
    {
        auto zajete = m_zajete.find(pole);
        if (zajete == m_zajete.end()) {
            vyn::data::StringList lista;
            if (cel.SelectListWhere(&lista, pole, QString(), false, true, false) < 0)
                return cel.ValueIsUnique(pole, wartosc, QStringLiteral("0"), QString());
            zajete = m_zajete.try_emplace(pole).first;
            for (int i = 0; i < lista.count(); ++i)
                zajete->second.insert(porownywany(lista.text(i)));
        }
        return !zajete->second.contains(porownywany(wartosc));
    }
    void zajmij(const QString &pole, const QString &wartosc)
    {
        if (const auto zajete = m_zajete.find(pole); zajete != m_zajete.end() && !wartosc.isEmpty())
            zajete->second.insert(porownywany(wartosc));
    }
    void zakoncz(bool zatwierdz)
    {
        if (zatwierdz)
            m_dbt->CommitTrans();
        else
            m_dbt->RollbackTrans();
        m_zakonczona = true;
    }

private:
    TvynDbTechIBC *m_dbt;
    TvynDbTechIBC *m_glowny = nullptr;   // the main back-end, keeping statements for the run
    std::vector<TvynTable *> m_rekordy;
    bool m_zakonczona = false;
    std::optional<vyn::fb::FbError> m_blad;
    std::map<QString, int> m_wpisy;
    std::map<QString, QSet<QString>> m_zajete;   // by field, once read

    static QString porownywany(const QString &wartosc)
    {
        qsizetype koniec = wartosc.size();
        while (koniec > 0 && wartosc.at(koniec - 1) == u' ')
            --koniec;
        return wartosc.left(koniec).toUpper();
    }
};

class TRekordImportu
{
public:
    TRekordImportu(const TWejscieImportu &w, int wiersz, TStrazPrzebiegu &straz, std::vector<TBladImportu> &bledy)
        : m_w(w),
          m_wiersz(wiersz),
          m_trim(w.przycinaj()),
          m_straz(straz),
          m_bledy(bledy)
    {}

    // The record's log line after its rules and its save (an import's saved record gets its
    // closing words when the run knows whether it is kept); true when saved.
    bool wykonaj(QString &linia)
    {
        m_straz.wezBlad();
        for (const TKolumnaImportu &k : m_w.cel->kolumny) {
            if (!m_ok)
                break;
            m_kolumna = m_w.mapa->count(QLatin1String(k.klucz)) ? m_w.mapa->at(QLatin1String(k.klucz)) : QString();
            const QString wartosc = m_kolumna.isEmpty() ? QString() : vyn::rtl::Trim(m_w.wartosc(m_wiersz, m_kolumna));
            stosuj(k, wartosc);
        }
        bool zapisany = false;
        if (m_ok) {
            zapisany = zapiszRekord();
            if (!zapisany) {
                m_linia += m_w.import
                    ? QStringLiteral(" Rekord NIE ZOSTAŁ ZAIMPORTOWANY! Wystąpił błąd podczas zapisu do bazy.")
                    : QStringLiteral(" Rekord NIE ZOSTANIE ZAIMPORTOWANY! Wystąpił błąd podczas próby zapisu do bazy.");
                const std::optional<vyn::fb::FbError> blad = m_straz.wezBlad();
                dodajBlad(QString(),
                          blad ? powodBledu(*blad) : QStringLiteral("Wystąpił błąd podczas zapisu do bazy."));
            } else if (!m_w.import && m_linia.endsWith(QStringLiteral(": "))) {
                m_linia += QStringLiteral(" OK.");
            }
        } else {
            m_linia += m_w.import ? QStringLiteral(" Rekord NIE ZOSTAŁ ZAIMPORTOWANY!")
                                  : QStringLiteral(" Rekord NIE ZOSTANIE ZAIMPORTOWANY!");
        }
        linia = m_linia;
        return zapisany;
    }

private:
    void stosuj(const TKolumnaImportu &k, QString wartosc)
    {
        const QString pole = QLatin1String(k.pole);
        switch (k.regula) {
        case TRegulaImportu::Kod: kod(k, wartosc); break;
        case TRegulaImportu::Tekst:
            if (dlugosc(wartosc, szerokosc(k)))
                m_rekord[pole] = wartosc;
            break;
        case TRegulaImportu::Data: data(k, wartosc); break;
        case TRegulaImportu::Calkowita: calkowita(k, wartosc); break;
        case TRegulaImportu::Liczba: liczba(k, wartosc); break;
        case TRegulaImportu::Slownik:
            if (!wartosc.isEmpty())
                slownik(k, wartosc);
            else if (QLatin1String(k.domyslna) != QLatin1String(kDomyslnaTabeli))
                m_rekord[pole] = domyslna(k);
            break;
        case TRegulaImportu::Rodzaj: m_rekord[pole] = rodzaj(wartosc); break;
        case TRegulaImportu::KodKreskowy: unikalny(k, wartosc, true); break;
        case TRegulaImportu::Waluta:
            slownik(k, wartosc.isEmpty() ? tekstImportExcellPrzebieg(k.domyslna) : wartosc);
            break;
        case TRegulaImportu::NazwaProduktu:
            if (dlugosc(wartosc, szerokosc(k))) {
                m_rekord[pole] = wartosc;
                m_rekord[QStringLiteral("NAZWA_FISKALNA")] = m_trim ? wartosc.left(40) : wartosc;
            }
            break;
        case TRegulaImportu::Dostawca: dostawca(k, wartosc); break;
        case TRegulaImportu::Nip: unikalny(k, wartosc, false); break;
        }
    }

    void dodajBlad(const QString &kolumna, const QString &powod)
    {
        m_bledy.push_back({m_wiersz + 2, kolumna, powod.trimmed()});
    }

    void odmow(const QString &komunikat)
    {
        m_ok = false;
        m_linia += komunikat;
        dodajBlad(m_kolumna, komunikat);
    }

    // The characters a text may have: its caption's, or fewer where the target's column, as the
    // database declares it, holds fewer.
    int szerokosc(const TKolumnaImportu &k) const
    {
        const AppGranice::TGranicaKolumny g =
            AppGranice::GranicaKolumny(QLatin1String(m_w.cel->tabela), QLatin1String(k.pole));
        return g.rodzaj == AppGranice::TGranicaKolumny::Rodzaj::Tekst && g.znaki < k.maks ? g.znaki : k.maks;
    }

    // The length check with its remark; false (and the record refused) when too long and not cut.
    bool dlugosc(QString &wartosc, int maks)
    {
        bool przyciety = false;
        const bool miesci = TfrImportExcellDlg::CheckLength(wartosc, m_trim, maks, przyciety);
        TfrImportExcellDlg::Message(!miesci, przyciety, m_linia, m_kolumna, m_w.import);
        if (!miesci) {
            m_ok = false;
            dodajBlad(m_kolumna, QStringLiteral("Tekst jest zbyt długi."));
        }
        return miesci;
    }

    QString domyslna(const TKolumnaImportu &k) const
    {
        const QString d = tekstImportExcellPrzebieg(k.domyslna);
        if (d == QLatin1String(kDomyslnyKontrahent))
            return QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
        if (d == QLatin1String(kDzienZero))
            return vyn::rtl::DateToStr(QDate(1899, 12, 30));
        if (d == QLatin1String("_@NULL"))
            return znacznikNull();
        return d;
    }

    void kod(const TKolumnaImportu &k, QString wartosc)
    {
        m_linia = QStringLiteral("Rekord nr ") + QString::number(m_wiersz + m_w.cel->pierwszyNumer)
            + QStringLiteral(" - ") + wartosc + QStringLiteral(": ");
        if (!dlugosc(wartosc, szerokosc(k)))
            return;
        TvynTable *cel = tabela(m_w.cel->logika);
        if (!wartosc.isEmpty() && cel && m_straz.wolny(*cel, QStringLiteral("KOD"), wartosc))
            m_rekord[QStringLiteral("KOD")] = wartosc;
        else
            odmow(tekstImportExcellPrzebieg(m_w.cel->komunikatKodu));
    }

    void data(const TKolumnaImportu &k, const QString &wartosc)
    {
        QDate d;
        if (wartosc.isEmpty())
            m_rekord[QLatin1String(k.pole)] = domyslna(k);
        else if (vyn::rtl::TryStrToDate(wartosc, d))
            m_rekord[QLatin1String(k.pole)] = wartosc;
        else
            odmow(tekstImportExcellPrzebieg(k.komunikat));
    }

    void calkowita(const TKolumnaImportu &k, const QString &wartosc)
    {
        qint64 n = 0;
        if (wartosc.isEmpty())
            m_rekord[QLatin1String(k.pole)] = znacznikNull();
        else if (vyn::rtl::TryStrToInt64(wartosc, n))
            wGranicach(k, QString::number(n));
        else
            odmow(tekstImportExcellPrzebieg(k.komunikat));
    }

    // A number written only when its column, as the database declares it, holds it.
    void wGranicach(const TKolumnaImportu &k, const QString &zapis)
    {
        const QString powod = AppGranice::Przekroczenie(
            AppGranice::GranicaKolumny(QLatin1String(m_w.cel->tabela), QLatin1String(k.pole)), zapis);
        if (powod.isEmpty())
            m_rekord[QLatin1String(k.pole)] = zapis;
        else
            odmow(QStringLiteral("Wartość ") + powod + u'.');
    }

    void liczba(const TKolumnaImportu &k, const QString &wartosc)
    {
        double x = 0;
        if (wartosc.isEmpty())
            m_rekord[QLatin1String(k.pole)] = QStringLiteral("0");
        else if (vyn::rtl::TryStrToFloat(wartosc, x))
            // Plain digits, so that the bound reads what reaches the column.
            wGranicach(k, std::abs(x) < 1e15 ? vyn::rtl::FloatToStr(x) : QString::number(x, 'f', 0));
        else
            odmow(tekstImportExcellPrzebieg(k.komunikat));
    }

    static QString rodzaj(const QString &wartosc)
    {
        static const std::pair<const char *, int> rodzaje[] = {
            {"", 0}, {"MASZYNA", 0}, {"OSPRZĘT", 1}, {"OSPRZET", 1}, {"NARZĘDZIE", 2}, {"NARZEDZIE", 2}, {"BUDYNEK", 3},
        };
        const QString duze = wartosc.toUpper();
        for (const auto &[nazwa, numer] : rodzaje)
            if (duze == QString::fromUtf8(nazwa))
                return QString::number(numer);
        return QStringLiteral("4");
    }

    // A text unique in the target when not empty: a refusal for a barcode, a warning for a tax number.
    void unikalny(const TKolumnaImportu &k, QString wartosc, bool odmawia)
    {
        if (!dlugosc(wartosc, szerokosc(k)))
            return;
        const QString pole = QLatin1String(k.pole);
        TvynTable *cel = tabela(m_w.cel->logika);
        const bool powtorzony = !wartosc.isEmpty() && cel && !m_straz.wolny(*cel, pole, wartosc);
        if (powtorzony && odmawia) {
            odmow(tekstImportExcellPrzebieg(k.komunikat));
            return;
        }
        if (powtorzony)
            m_linia += tekstImportExcellPrzebieg(k.komunikat);
        m_rekord[pole] = wartosc;
    }

    // The entry of the column's dictionary matching the value, created when missing: its key, or 0.
    int slownik(const TKolumnaImportu &k, QString wartosc)
    {
        dlugosc(wartosc, k.maks);
        TvynTable *slownik = tabela(k.slownik);
        if (!slownik)
            return 0;
        const QString klucz =
            QLatin1String(k.slownik) + u'|' + QLatin1String(k.poleSlownika) + u'|' + wartosc.toUpper();
        if (const auto znany = m_straz.wpisy().find(klucz); znany != m_straz.wpisy().end()) {
            m_rekord[QLatin1String(k.pole)] = QString::number(znany->second);
            return znany->second;
        }
        const int wpis = nowyWpis(k, *slownik, wartosc);
        if (wpis > 0)
            m_straz.wpisy()[klucz] = wpis;
        return wpis;
    }

    // Looks the value up in the column's dictionary and creates the entry when it is missing.
    int nowyWpis(const TKolumnaImportu &k, TvynTable &slownik, const QString &wartosc)
    {
        TvynConditions warunki;
        warunki.emplace(QLatin1String(k.poleSlownika),
                        TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), true, false));
        if (*k.warunekPusty)
            warunki.emplace(QLatin1String(k.warunekPusty),
                            TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false));
        int klucz = slownik.SelectPkValue(slownik.MakeWhere(&warunki, QString()));
        if (klucz <= 0 && m_ok) {
            TAppMapa wpis;
            for (const QString &p : tekstImportExcellPrzebieg(k.nowyWpis).split(u';')) {
                const qsizetype rowna = p.indexOf(u'=');
                wpis[p.left(rowna)] = rowna < 0 ? wartosc : p.mid(rowna + 1);
            }
            klucz = zapisz(k.slownik, wpis);
            if (klucz <= 0) {
                const std::optional<vyn::fb::FbError> blad = m_straz.wezBlad();
                odmow(tekstImportExcellPrzebieg(k.komunikat) + wartosc
                      + QStringLiteral("' zakończona niepowodzeniem."));
                if (blad)
                    m_bledy.back().powod += u' ' + powodBledu(*blad);
            }
        }
        if (klucz > 0)
            m_rekord[QLatin1String(k.pole)] = QString::number(klucz);
        return std::max(klucz, 0);
    }

    void dostawca(const TKolumnaImportu &k, const QString &wartosc)
    {
        m_powiazanie.clear();
        m_rekord[QLatin1String(k.pole)] = domyslna(k);
        if (wartosc.isEmpty())
            return;
        if (const int klucz = slownik(k, wartosc); klucz > 0)
            m_powiazanie[QStringLiteral("FK_KNT")] = QString::number(klucz);
    }

    bool zapiszRekord()
    {
        for (const auto &[pole, wartosc] : m_w.cel->stale)
            m_rekord[QLatin1String(pole)] = QLatin1String(wartosc);
        if (m_w.czesc)
            m_rekord[QStringLiteral("CZESC")] = QStringLiteral("1");
        const int klucz = zapisz(m_w.cel->logika, m_rekord);
        if (klucz > 0 && m_powiazanie.count(QStringLiteral("FK_KNT"))) {
            m_powiazanie[QStringLiteral("FK_PRD")] = QString::number(klucz);
            zapisz("MI_KNT2PRD", m_powiazanie);
        }
        if (klucz <= 0)
            return false;
        // The values that must stay unique are taken for the records after this one.
        for (const TKolumnaImportu &k : m_w.cel->kolumny) {
            const bool unikalna = k.regula == TRegulaImportu::Kod || k.regula == TRegulaImportu::KodKreskowy
                || k.regula == TRegulaImportu::Nip;
            if (const auto w = m_rekord.find(QLatin1String(k.pole)); unikalna && w != m_rekord.end())
                m_straz.zajmij(w->first, w->second);
        }
        return true;
    }

    const TWejscieImportu &m_w;
    const int m_wiersz;
    const bool m_trim;
    TStrazPrzebiegu &m_straz;
    std::vector<TBladImportu> &m_bledy;
    bool m_ok = true;
    QString m_kolumna;
    QString m_linia;
    TAppMapa m_rekord;
    TAppMapa m_powiazanie;
};

}   // namespace

int UruchomImport(const TWejscieImportu &wejscie)
{
    if (!wejscie.cel || !wejscie.mapa)
        return 0;
    TStrazPrzebiegu straz(*wejscie.cel);
    if (!straz.gotowa())
        return 0;
    std::vector<TBladImportu> wlasne;
    std::vector<TBladImportu> &bledy = wejscie.bledy ? *wejscie.bledy : wlasne;
    bledy.clear();
    std::vector<std::pair<QString, bool>> linie;
    linie.reserve(size_t(std::max(wejscie.rekordy, 0)));
    int dobre = 0;
    for (int r = 0; r < wejscie.rekordy; ++r) {
        QString linia;
        const bool zapisany = TRekordImportu(wejscie, r, straz, bledy).wykonaj(linia);
        if (zapisany)
            ++dobre;
        linie.emplace_back(std::move(linia), zapisany);
    }
    const bool zatwierdz = wejscie.import && dobre == wejscie.rekordy;
    straz.zakoncz(zatwierdz);
    for (auto &[linia, zapisany] : linie) {
        if (zapisany && wejscie.import)
            linia += zatwierdz ? QStringLiteral(" Rekord zaimportowany.")
                               : (linia.endsWith(QStringLiteral(": ")) ? QStringLiteral(" OK.") : QString());
        wejscie.log(linia);
    }
    return wejscie.import && !zatwierdz ? 0 : dobre;
}
