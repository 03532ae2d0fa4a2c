/*
 * Switches one panel off before the other on, testing each handle separately.
 */
#include "shell/MenuControllerNew.h"

void MenuControllerNew::OpenModes() {
    if (MenuObj) MenuObj->set_active(false);
    if (ModesObj) ModesObj->set_active(true);
}

void MenuControllerNew::BackInMenu() {
    if (ModesObj) ModesObj->set_active(false);
    if (MenuObj) MenuObj->set_active(true);
}
