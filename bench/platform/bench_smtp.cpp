// SPDX-License-Identifier: GPL-3.0-or-later
// A mail server that takes the connection and never answers: the session with the program's
// timeouts ends within 15 s, and a session cancelled from another thread 100 ms after its start
// ends within a second or so of the cancel.
#include "SilentServer.h"
#include "SmtpSession.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <thread>

using namespace vyn::net;

namespace {

const QByteArray kMessage = "Subject: x\r\n\r\ny\r\n";

SmtpSettings silentServer(const SilentServer &server)
{
    SmtpSettings s;
    s.server = QStringLiteral("127.0.0.1");
    s.port = server.port();
    return s;
}

void BM_SmtpSilentServer(benchmark::State &state)
{
    const SilentServer server;
    const SmtpSettings s = silentServer(server);
    for (auto _ : state) {
        const SmtpResult r =
            smtpSend(s, QStringLiteral("biuro@example.pl"), {QStringLiteral("a@example.pl")}, kMessage);
        if (r.ok)
            state.SkipWithError("sent to a server that never answers");
    }
}
BENCHMARK(BM_SmtpSilentServer)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SmtpCancelledSend(benchmark::State &state)
{
    const SilentServer server;
    SmtpSettings s = silentServer(server);
    for (auto _ : state) {
        std::atomic<bool> cancelled{false};
        s.cancelled = &cancelled;
        std::thread cancel([&cancelled] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            cancelled = true;
        });
        benchmark::DoNotOptimize(
            smtpSend(s, QStringLiteral("biuro@example.pl"), {QStringLiteral("a@example.pl")}, kMessage));
        cancel.join();
    }
}
BENCHMARK(BM_SmtpCancelledSend)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
