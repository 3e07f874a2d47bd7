#include "platform/ui/application.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    quenmore::requireApplication();
    return RUN_ALL_TESTS();
}
