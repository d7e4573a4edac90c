// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPbfImpDlg.h"

#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppData.h"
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
#include <cmath>
#include <optional>

namespace {

// A bound field and the width its text is cut to (0: a number, read as such).
struct TPole
{
    const char *klucz;
    int szerokosc;
};

// The binding map's keys in their order.
constexpr TPole kPola[] = {
    {"CENA_ZAKUPU", 0},   {"ILOSC", 0},           {"JM", 7}, {"KOD", 35},
    {"KOD_KRESKOWY", 20}, {"KOD_U_DOSTAWCY", 50}, {"LP", 0}, {"NAZWA", 100},
};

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

// The staging value of a bound cell: text cut then trimmed (an empty unit a space); a quantity or
// price read with either decimal separator (0 when no number); a line number or the ordinal.
QString wartoscPola(const TPole &p, const QString &tekst, int ordinal)
{
    const QString klucz = QLatin1String(p.klucz);
    if (klucz == QLatin1String("LP")) {
        bool ok = false;
        const int lp = tekst.trimmed().toInt(&ok);
        return QString::number(ok ? lp : ordinal);
    }
    if (p.szerokosc == 0)
        return QString::number(AppLog::vynStrToDouble(tekst.trimmed(), 0), 'g', 15);
    const QString cut = tekst.left(p.szerokosc).trimmed();
    return cut.isEmpty() && klucz == QLatin1String("JM") ? QStringLiteral(" ") : cut;
}

// The largest magnitude the staging table's quantity and price (NUMERIC(18,4)) hold.
constexpr double kNajwiekszaLiczba = 922337203685477.0;

// Why a bound cell cannot be written, as the user reads it; empty when it can.
QString odmowaKomorki(const TPole &p, const QString &kolumna, const QString &tekst, int wiersz)
{
    if (p.szerokosc != 0 || QLatin1String(p.klucz) == QLatin1String("LP")
        || std::abs(AppLog::vynStrToDouble(tekst.trimmed(), 0)) < kNajwiekszaLiczba)
        return QString();
    return QStringLiteral("Wiersz %1, kolumna „%2”: wartość „%3” jest poza dopuszczalnym zakresem.")
        .arg(wiersz)
        .arg(kolumna, tekst.trimmed().left(40));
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
    const QString uzytkownik = AppData->Val(1, QStringLiteral("ID"));
    const QString logowanie = AppData->Val(8, QStringLiteral("ID"));
    auto *dbt = AppDM->NewDbT<TvynDbTechIBC>(false);
    // A refusal is told once, naming the sheet's row; the engine's text goes to the log.
    std::optional<vyn::fb::FbError> blad;
    dbt->ShowsFailures = false;
    dbt->OnError = [&blad](const vyn::fb::FbError &b) { blad = b; };
    dbt->SetKeepsStatements(true);
    dbt->StartTrans();
    const int n = Arkusz->LiczbaRekordow();
    int wynik = n;
    for (int i = 0; i < n && wynik >= 0; ++i) {
        TvynRecord rekord;
        QString odmowa;
        for (const TPole &p : kPola) {
            const QString kolumna = Arkusz->Mapa[QLatin1String(p.klucz)];
            const QString tekst = kolumna.isEmpty() ? QString() : Arkusz->Wartosc(i, kolumna);
            // The sheet's row: its header is row 1.
            if (odmowa.isEmpty())
                odmowa = odmowaKomorki(p, kolumna, tekst, i + 2);
            if (!kolumna.isEmpty() || QLatin1String(p.klucz) == QLatin1String("LP"))
                rekord[QLatin1String(p.klucz)] = wartoscPola(p, tekst, i + 1);
        }
        if (!odmowa.isEmpty()) {
            wynik = -2;
            AppIF->Kom(odmowa, vynKmn::kmnInformacja);
            break;
        }
        rekord[QStringLiteral("UZT_ID")] = uzytkownik;
        rekord[QStringLiteral("SESJA")] = logowanie;
        rekord[QStringLiteral("STATUS")] = QStringLiteral("-1");
        QString pole;
        if (tabela->Insert(&rekord, pole, true, true, dbt) > 0)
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
