// A minimal host of the installed package.
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_PublicObject.hxx>

#include <iostream>

extern "C" const char* movri_view_version();

int main()
{
    movri::Base_PublicObject anEmpty;
    if (!anEmpty.IsNull()) {
        return 1;
    }
    try {
        throw movri::Base_Exception ("probe");
    } catch (const movri::Base_Exception& anE) {
        std::cout << "consumer ok " << movri_view_version() << " " << anE.What() << "\n";
    }
    return 0;
}
