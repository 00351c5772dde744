#ifndef _Base_NoAssignment_HeaderFile
#define _Base_NoAssignment_HeaderFile

namespace movri {

//! Base of classes that may be neither copied nor assigned.
class Base_NoAssignment
{
public:
    Base_NoAssignment() = default;
    Base_NoAssignment (const Base_NoAssignment&) = delete;
    Base_NoAssignment& operator= (const Base_NoAssignment&) = delete;

protected:
    ~Base_NoAssignment() = default;
};

}

#endif
