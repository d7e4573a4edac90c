// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZszImportDlg.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "PluralForms.h"
#include "uAppCzekaj.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uZszImportWiersze.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynImportArkusza.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>
#include <QPushButton>
#include <optional>
#include <vector>

using namespace zsz_import;
using vyn::widgets::LayoutItem;

namespace {

// Runs the import in two passes over the sheet, inside one transaction on a back-end of its own.
// Importuj turns the column bindings into cell texts, has TSlownikiImportuZsz check every row and
// keeps the accepted inputs in memory; only when no row was refused does it call the item
// procedure row by row and commit. Each early return leaves the rollback to the destructor of
// TTransakcjaImportu. The two button handlers differ in the flag they pass: one stores and closes
// the dialog, the other only checks.
const QString kBrakPowiazan = QStringLiteral("Nie wybrano pliku z danymi do importu lub nie wskazano połączeń kolumn.");

TvynImportArkusza::TKolumny kolumny()
{
    // Built from kPola, so the binding grid has the same keys that Importuj later looks up in
    // Arkusz->Mapa.
    TvynImportArkusza::TKolumny k;
    for (const TPoleImportu &p : kPola)
        k.emplace_back(QLatin1String(p.klucz), QString::fromUtf8(p.podpis));
    return k;
}

// The sheet's row number of a data row: its header is row 1.
QString wierszArkusza(int wiersz)
{
    // Data rows count from 0 and the header takes row 1, so index 0 is reported as "Wiersz 2: ".
    return QStringLiteral("Wiersz %1: ").arg(wiersz + 2);
}

void informacja(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

// The import's own back-end in one transaction, rolled back and freed unless committed. Failures
// are collected (the last one) instead of shown; the engine's text goes to the log.
class TTransakcjaImportu
{
public:
    // AppDM must exist: it is used here unchecked, and Importuj tests it before creating the
    // object.
    TTransakcjaImportu() : m_dbt(AppDM->NewDbT<TvynDbTechIBC>(false))
    {
        m_dbt->ShowsFailures = false;
        // The handler captures this, so the object must stay where it was built; the deleted copy
        // operations below keep it so.
        m_dbt->OnError = [this](const vyn::fb::FbError &b) { m_blad = b; };
        m_dbt->SetKeepsStatements(true);
        m_gotowa = m_dbt->StartTrans() >= 0;
    }
    ~TTransakcjaImportu()
    {
        // Reached with m_gotowa still set on every path that did not call zatwierdz, which is how
        // a plain return undoes the rows added so far.
        if (m_gotowa)
            m_dbt->RollbackTrans();
        m_dbt->SetKeepsStatements(false);
        AppDM->DeleteDbT(m_dbt);
    }
    TTransakcjaImportu(const TTransakcjaImportu &) = delete;
    TTransakcjaImportu &operator=(const TTransakcjaImportu &) = delete;

    TvynDbTechIBC *dbt() const { return m_dbt; }
    bool gotowa() const { return m_gotowa; }
    bool zatwierdz()
    {
        // Cleared before the commit, so the destructor does not call RollbackTrans once a commit
        // has been tried.
        m_gotowa = false;
        return m_dbt->CommitTrans() >= 0;
    }
    // Why the last statement or procedure failed, in the user's words; empty when none did.
    QString blad()
    {
        // A failure may not have reached OnError yet; the back-end is asked to report its last
        // procedure failure, and m_blad is then looked at again.
        if (!m_blad)
            m_dbt->ReportLastProcFailure();
        if (!m_blad)
            return QString();
        // The refusal text comes first; the general error message is used only when that is empty.
        const QString powod = TvynFireBirdErrorCodes::odmowa(*m_blad);
        return powod.isEmpty() ? TvynFireBirdErrorCodes::komunikatBledu(*m_blad) : powod;
    }
    // Called before each row's procedure, so that blad() cannot return the reason of an earlier
    // statement.
    void zapomnijBlad() { m_blad.reset(); }

private:
    TvynDbTechIBC *m_dbt;
    std::optional<vyn::fb::FbError> m_blad;
    bool m_gotowa = false;
};

// The inputs of a row that passed the checks, by its sheet row.
struct TPozycjaImportu
{
    int wiersz;
    std::map<QString, QString> wejscie;
};

}   // namespace

TfrZszImportDlg::TfrZszImportDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    Arkusz = new TvynImportArkusza(this, QStringLiteral("profile_importu_zo.ini"), kolumny());
    Arkusz->UstawWyborPliku(QStringLiteral("pliki programu Excel (*.xls)"), QStringLiteral("xls"), QDir::rootPath());
    Arkusz->UstawCichyBladPliku(true);
    zbudujUklad();
}

TfrZszImportDlg::~TfrZszImportDlg() = default;

void TfrZszImportDlg::zbudujUklad()
{
    btZatwierdz->setText(QStringLiteral("Importuj"));
    Arkusz->sbUsun->setToolTip(QStringLiteral("Usuń konfigurację"));
    Arkusz->sbZapisz->setToolTip(QStringLiteral("Zapisz bieżącą konfigurację"));
    // The sheet controls are laid out before the log is added, which puts the log after them in
    // the main group.
    Arkusz->Uloz(lcMainGroupHeaderControls, lcMainGroupControls);

    meLog = new QPlainTextEdit;
    meLog->setObjectName(QStringLiteral("meLog"));
    meLog->setReadOnly(true);
    meLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    meLog->setFixedHeight(90);
    auto *log = new LayoutItem(QStringLiteral("lciLog"), QString(), meLog);
    log->setCaptionVisible(false);
    lcMainGroupControls->addItem(log);
    meLog->setVisible(false);

    // The check without storing, which the form keeps hidden.
    sbSprawdz =
        Przycisk(QStringLiteral("sbSprawdz"), QStringLiteral("Sprawdz poprawność"), btZatwierdz->parentWidget());
    sbSprawdz->setVisible(false);
    connect(sbSprawdz, &QPushButton::clicked, this, &TfrZszImportDlg::sbSprawdzClick);
}

void TfrZszImportDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    resize(std::max(width(), 800), 700);
}

void TfrZszImportDlg::btZatwierdzClick()
{
    meLog->clear();
    meLog->setVisible(false);
    const int n = BezWyjatkow(QStringLiteral("TfrZszImportDlg::Importuj"), [this] { return Importuj(true); });
    // A negative result means nothing was stored: the dialog stays open with its log, so the
    // bindings can be corrected and the import repeated.
    if (n < 0)
        return;
    informacja(QStringLiteral("Zaimportowano %1 %2. ")
                   .arg(n)
                   .arg(vyn::rtl::pluralForm(n, QStringLiteral("pozycję"), QStringLiteral("pozycje"),
                                             QStringLiteral("pozycji"))));
    // The base handler runs only after a successful import, since it is what accepts the dialog.
    TxfrDialog::btZatwierdzClick();
}

void TfrZszImportDlg::sbSprawdzClick()
{
    meLog->clear();
    meLog->setVisible(true);
    // The result is not needed here: refused rows have already been written to the log by
    // Importuj.
    BezWyjatkow(QStringLiteral("TfrZszImportDlg::Importuj"), [this] { return Importuj(false); });
}

void TfrZszImportDlg::dopisz(const QString &linia)
{
    meLog->setVisible(true);
    meLog->appendPlainText(linia);
}

int TfrZszImportDlg::Importuj(bool zapis)
{
    // There must be at least one binding row and none may be empty; the loop stops at the first
    // empty one.
    bool powiazane = Arkusz->LiczbaWierszyPowiazan() > 0;
    for (int r = 0; powiazane && r < Arkusz->LiczbaWierszyPowiazan(); ++r)
        powiazane = !Arkusz->Powiazanie(r).isEmpty();
    if (!powiazane || !AppDM) {
        informacja(kBrakPowiazan);
        return -1;
    }
    Arkusz->WyczyscWartosciWMapie();
    Arkusz->UzupelnijMape();
    TPola kolumny;
    // From here the local array hides the function kolumny(). It holds the sheet column bound to
    // each field, used both to fetch cells and to name the column in a refusal.
    for (int p = 0; p < kLiczbaPol; ++p)
        kolumny[p] = Arkusz->Mapa[QLatin1String(kPola[p].klucz)];

    const TAppCzekaj czekaj(QStringLiteral(" · IMPORT SPECYFIKACJI DOKUMENTU... · "));
    TTransakcjaImportu transakcja;
    TSlownikiImportuZsz slowniki;
    // The dictionaries are read only if the transaction has started, and through the same back-end
    // that later adds the items.
    if (!transakcja.gotowa() || !slowniki.Wczytaj(transakcja.dbt())) {
        informacja(QStringLiteral("Nie można sprawdzić wierszy arkusza: ") + transakcja.blad());
        return -3;
    }
    // Every row is checked before anything is added.
    const QString dew = AppLog::vynValue(Params, QStringLiteral("DEW_ID"));
    const int rekordy = Arkusz->LiczbaRekordow();
    std::vector<TPozycjaImportu> pozycje;
    pozycje.reserve(size_t(rekordy));
    int odrzucone = 0;
    for (int i = 0; i < rekordy; ++i) {
        TPola komorki;
        for (int p = 0; p < kLiczbaPol; ++p)
            komorki[p] = Arkusz->Wartosc(i, kolumny[p]).trimmed();
        TWierszImportuZsz w = slowniki.Sprawdz(komorki, kolumny);
        if (!w.dobry) {
            ++odrzucone;
            if (!w.linia.isEmpty())
                dopisz(wierszArkusza(i) + w.linia);
            // The loop goes on after a refusal, so one run lists the faults of the whole sheet and
            // not just the first.
            continue;
        }
        // Sprawdz leaves the order's key out of its inputs, so it is added to each accepted row
        // here.
        w.wejscie[QStringLiteral("PI_DEW_ID")] = dew;
        pozycje.push_back({i, std::move(w.wejscie)});
    }
    if (odrzucone > 0) {
        // A row refused without a log line (a definable product, another unit) is counted only.
        if (zapis)
            informacja(QStringLiteral("Nie zaimportowano żadnej pozycji: %1 z %2 wierszy arkusza nie przeszło "
                                      "kontroli.")
                           .arg(odrzucone)
                           .arg(rekordy)
                       + (meLog->document()->isEmpty()
                              ? QString()
                              : QStringLiteral(" Błędne wiersze są wymienione w oknie importu.")));
        return -2;
    }
    if (!zapis)
        return 0;
    // All or nothing: a refused row rolls back the rows added before it.
    int dodane = 0;
    for (TPozycjaImportu &p : pozycje) {
        // The progress text changes once per hundred rows: with 250 rows it shows 1, 101 and 201.
        if (dodane % 100 == 0 && AppIF)
            AppIF->CzekajKrok(QStringLiteral(" · IMPORT POZYCJI %1 Z %2... · ").arg(dodane + 1).arg(pozycje.size()));
        p.wejscie[QStringLiteral("_@NO_MESSAGES")] = QStringLiteral("1");
        TAppMapa wy;
        transakcja.zapomnijBlad();
        // A positive result is success; zero or less ends the whole import.
        const int wynik = AppLog::SPExecute(IDX("SPI_P_ZSZ_DODAJ"), &p.wejscie, &wy, transakcja.dbt());
        if (wynik > 0) {
            ++dodane;
            continue;
        }
        // The reason is sought in turn from the database error, from the text for the procedure's
        // result code and, failing both, from a sentence giving the bare code.
        QString powod = transakcja.blad();
        if (powod.isEmpty())
            powod = TAppInterface::TekstBleduProcedury(wynik);
        if (powod.isEmpty())
            powod = QStringLiteral("pozycja nie została dodana (kod %1).").arg(wynik);
        dopisz(wierszArkusza(p.wiersz) + powod);
        informacja(wierszArkusza(p.wiersz) + powod + QStringLiteral(" Nie zaimportowano żadnej pozycji."));
        return -3;
    }
    // The count is returned only after the commit succeeds, so a positive result means the items
    // are stored.
    if (!transakcja.zatwierdz()) {
        informacja(QStringLiteral("Nie zaimportowano żadnej pozycji: ") + transakcja.blad());
        return -3;
    }
    return dodane;
}
