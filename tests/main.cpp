#include "platform/ui/application.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// The shards print only what failed, so a test that skips would pass unseen. Each skip is noted, with its
/// reason, as a line of the file that QUENMORE_SKIPPED names, for `./test` to show.
class SkipNotes : public testing::EmptyTestEventListener {
public:
    explicit SkipNotes(const char* path) : path_(path) {}

    void OnTestEnd(const testing::TestInfo& test) override
    {
        if (!test.result()->Skipped())
            return;
        std::string line = std::string(test.test_suite_name()) + '.' + test.name() + ':';
        for (int part = 0; part < test.result()->total_part_count(); ++part) {
            const testing::TestPartResult& result = test.result()->GetTestPartResult(part);
            if (result.skipped())
                line += ' ' + std::string(result.message());
        }
        std::ranges::replace(line, '\n', ' ');
        line += '\n';
        // One write to a file opened for appending, so that the shards' lines never mix.
        if (const int file = ::open(path_, O_WRONLY | O_APPEND | O_CREAT, 0644); file >= 0) {
            [[maybe_unused]] const auto written = ::write(file, line.data(), line.size());
            ::close(file);
        }
    }

private:
    const char* path_;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (const char* skipped = std::getenv("QUENMORE_SKIPPED"); skipped && *skipped)
        testing::UnitTest::GetInstance()->listeners().Append(new SkipNotes(skipped));
    quenmore::requireApplication();
    return RUN_ALL_TESTS();
}
