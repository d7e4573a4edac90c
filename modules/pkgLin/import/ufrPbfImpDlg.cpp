// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPbfImpDlg.h"

#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppGraniceKolumn.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynImportArkusza.h"
#include "uvynTable.h"

#include "GridTableView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <optional>

namespace {

// A bound field: a text cut to its column's width, a number bounded by its column, or the line number.
enum class Rodzaj { Tekst, Liczba, Lp };

struct TPole
{
    const char *klucz;
    Rodzaj rodzaj;
};

// The binding map's keys in their order.
constexpr TPole kPola[] = {
    {"CENA_ZAKUPU", Rodzaj::Liczba}, {"ILOSC", Rodzaj::Liczba},         {"JM", Rodzaj::Tekst}, {"KOD", Rodzaj::Tekst},
    {"KOD_KRESKOWY", Rodzaj::Tekst}, {"KOD_U_DOSTAWCY", Rodzaj::Tekst}, {"LP", Rodzaj::Lp},    {"NAZWA", Rodzaj::Tekst},
};

constexpr const char *kTabela = "PRZYCHODY_BUFOR_IMPORT";

TvynTable *tabelaImportu()
{
    return AppIF ? AppIF->Tables.Val(IDX("MI_PBFIMP")) : nullptr;
}

TvynImportArkusza::TKolumny kolumny()
{
    TvynImportArkusza::TKolumny k;
    TvynTable *t = tabelaImportu();
    for (const TPole &p : kPola) {
        const QString klucz = QLatin1String(p.klucz);
        k.emplace_back(klucz, t ? t->getDescription(klucz) : QString());
    }
    return k;
}

// What a field reaches: its staging column and, for a quantity or price, the receipt line's column
// the matching carries it into.
AppGranice::TGranicaKolumny granicaPola(const TPole &p)
{
    if (p.rodzaj != Rodzaj::Liczba)
        return AppGranice::GranicaKolumny(QLatin1String(kTabela), QLatin1String(p.klucz));
    if (QLatin1String(p.klucz) == QLatin1String("ILOSC"))
        return AppGranice::NajwezszaKolumna(
            {{kTabela, "ILOSC"}, {"PRZYCHODY_BUFOR", "ILOSC"}, {"PRZYCHODY_BUFOR", "ILOSC_JM"}});
    return AppGranice::NajwezszaKolumna(
        {{kTabela, "CENA_ZAKUPU"}, {"PRZYCHODY_BUFOR", "CENA_ZAKUPU"}, {"PRZYCHODY_BUFOR", "CENA_ZAKUPU_JM"}});
}

// The staging value of a bound cell: text cut to its column then trimmed (an empty unit a space); a
// quantity or price read with either decimal separator (0 when no number); a line number or the
// ordinal.
QString wartoscPola(const TPole &p, const AppGranice::TGranicaKolumny &granica, const QString &tekst, int ordinal)
{
    if (p.rodzaj == Rodzaj::Lp) {
        bool ok = false;
        const int lp = tekst.trimmed().toInt(&ok);
        return QString::number(ok ? lp : ordinal);
    }
    if (p.rodzaj == Rodzaj::Liczba)
        return QString::number(AppLog::vynStrToDouble(tekst.trimmed(), 0), 'g', 15);
    const bool zSzerokoscia = granica.rodzaj == AppGranice::TGranicaKolumny::Rodzaj::Tekst;
    const QString cut = (zSzerokoscia ? tekst.left(granica.znaki) : tekst).trimmed();
    return cut.isEmpty() && QLatin1String(p.klucz) == QLatin1String("JM") ? QStringLiteral(" ") : cut;
}

// Why a bound number cannot be written as read, as the user reads it; empty when it can. The value
// written (up to 15 significant digits) is what must fit, the cell is what the user sees.
QString odmowaKomorki(const TPole &p, const AppGranice::TGranicaKolumny &granica, const QString &zapis,
                      const QString &podpis, const QString &kolumna, const QString &tekst, int wiersz)
{
    if (p.rodzaj != Rodzaj::Liczba)
        return QString();
    // A number too large for plain digits is written with an exponent: beyond any column here.
    const QString cyfry = zapis.contains(u'e') ? QStringLiteral("1") + QString(40, u'0') : zapis;
    const QString powod = AppGranice::Przekroczenie(granica, cyfry, false);
    if (powod.isEmpty())
        return QString();
    return QStringLiteral("Wiersz %1, pole „%2” (kolumna „%3”): wartość „%4” %5.")
        .arg(wiersz)
        .arg(podpis, kolumna, AppGranice::Cytat(tekst.trimmed()), powod);
}

}   // namespace

TfrPbfImpDlg::TfrPbfImpDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    stxTytul->setText(QStringLiteral(" · WPROWADŹ KOD KRESKOWY · "));
    stxTytul->adjustSize();
    Arkusz = new TvynImportArkusza(this, QStringLiteral("profile_importu.ini"), kolumny());
    zbudujUklad();
}

TfrPbfImpDlg::~TfrPbfImpDlg() = default;

void TfrPbfImpDlg::zbudujUklad()
{
    btZatwierdz->setText(QStringLiteral("Importuj"));
    btAnuluj->setText(QStringLiteral("Anuluj"));
    Arkusz->sbUsun->setToolTip(QStringLiteral("Usuń konfigurację"));
    Arkusz->sbZapisz->setToolTip(QStringLiteral("Zapisz bieżącą konfigurację"));
    Arkusz->Uloz(lcMainGroupHeaderControls, lcMainGroupControls);
}

void TfrPbfImpDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    resize(std::max(width(), 800), 700);
}

void TfrPbfImpDlg::btZatwierdzClick()
{
    if (Importuj() >= 0)
        TxfrDialog::btZatwierdzClick();
}

int TfrPbfImpDlg::Importuj()
{
    TvynTable *tabela = tabelaImportu();
    if (Arkusz->LiczbaWierszyPowiazan() == 0 || !tabela || !AppDM) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie wybrano pliku z danymi do importu."), vynKmn::kmnInformacja);
        return -1;
    }
    Arkusz->WyczyscWartosciWMapie();
    Arkusz->UzupelnijMape();
    const QString uzytkownik = AppData->Val(mapy::kUzytkownik, QStringLiteral("ID"));
    const QString logowanie = AppData->Val(mapy::kWartosci, QStringLiteral("ID"));
    auto *dbt = AppDM->NewDbT<TvynDbTechIBC>(false);
    // A refusal is told once, naming the sheet's row; the engine's text goes to the log.
    std::optional<vyn::fb::FbError> blad;
    dbt->ShowsFailures = false;
    dbt->OnError = [&blad](const vyn::fb::FbError &b) { blad = b; };
    dbt->SetKeepsStatements(true);
    dbt->StartTrans();
    const int n = Arkusz->LiczbaRekordow();
    std::vector<AppGranice::TGranicaKolumny> granice;
    for (const TPole &p : kPola)
        granice.push_back(granicaPola(p));
    // Every row checked first: one report names every refused row, nothing written.
    QStringList odmowy;
    std::vector<TvynRecord> rekordy;
    for (int i = 0; i < n; ++i) {
        TvynRecord rekord;
        for (std::size_t k = 0; k < std::size(kPola); ++k) {
            const TPole &p = kPola[k];
            const QString klucz = QLatin1String(p.klucz);
            const QString kolumna = Arkusz->Mapa[klucz];
            const QString tekst = kolumna.isEmpty() ? QString() : Arkusz->Wartosc(i, kolumna);
            if (kolumna.isEmpty() && p.rodzaj != Rodzaj::Lp)
                continue;
            const QString zapis = wartoscPola(p, granice[k], tekst, i + 1);
            // The sheet's row: its header is row 1.
            if (QString odmowa =
                    odmowaKomorki(p, granice[k], zapis, tabela->getDescription(klucz), kolumna, tekst, i + 2);
                !odmowa.isEmpty())
                odmowy << odmowa;
            rekord[klucz] = zapis;
        }
        rekord[QStringLiteral("UZT_ID")] = uzytkownik;
        rekord[QStringLiteral("SESJA")] = logowanie;
        rekord[QStringLiteral("STATUS")] = QStringLiteral("-1");
        rekordy.push_back(std::move(rekord));
    }
    int wynik = n;
    if (!odmowy.isEmpty()) {
        wynik = -2;
        AppIF->Kom(odmowy.join(u'\n'), vynKmn::kmnInformacja);
    }
    for (int i = 0; i < n && wynik >= 0; ++i) {
        QString pole;
        if (tabela->Insert(&rekordy[std::size_t(i)], pole, true, true, dbt) > 0)
            continue;
        wynik = -2;
        QString powod;
        if (blad) {
            powod = TvynFireBirdErrorCodes::odmowa(*blad);
            if (powod.isEmpty())
                powod = TvynFireBirdErrorCodes::komunikatBledu(*blad);
        } else {
            const QString opis = pole.isEmpty() ? QString() : tabela->getDescription(pole);
            powod = QStringLiteral("niepoprawna wartość pola „%1”.").arg(opis.isEmpty() ? pole : opis);
        }
        AppIF->Kom(QStringLiteral("Wiersz %1: ").arg(i + 2) + powod, vynKmn::kmnInformacja);
    }
    if (wynik >= 0)
        dbt->CommitTrans();
    else
        dbt->RollbackTrans();
    dbt->SetKeepsStatements(false);
    AppDM->DeleteDbT(dbt);
    return wynik;
}
