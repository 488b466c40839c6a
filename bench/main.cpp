/*
 * Runs the registered benchmarks and turns the outcome into an exit code: 0 for success, 1 when
 * none ran, one reported an error or an exception arrived here, and 2 for unrecognized arguments.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

namespace {

/// Passes everything on, and notes whether a benchmark could not run.
class FailureWatch : public benchmark::BenchmarkReporter {
public:
    bool failed = false;

    bool ReportContext(const Context& context) override { return display->ReportContext(context); }
    void Finalize() override { display->Finalize(); }

    void ReportRuns(const std::vector<Run>& runs) override {
        // Results arrive in batches; or-ing them in keeps an earlier error when later batches
        // succeed.
        for (const Run& run : runs) failed |= run.error_occurred;
        display->ReportRuns(runs);
    }

private:
    benchmark::BenchmarkReporter* display = benchmark::CreateDefaultDisplayReporter();  ///< the library keeps it
};

}  // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    FailureWatch watch;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    return ran == 0 || watch.failed;
} catch (const std::exception& error) {
    std::fprintf(stderr, "gravlin-bench: %s\n", error.what());
    return 1;
}
