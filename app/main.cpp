/*
 * Everything, from start-up to exit, happens inside run_application.
 */
#include "app/Application.h"

int main()
{
    return app::run_application();
}
