#ifndef _Base_Exception_HeaderFile
#define _Base_Exception_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <exception>
#include <string>

namespace movri {

//! The exception of the public interface: a text message.
class MOVRICORE_EXPORT Base_Exception : public std::exception
{
public:
    explicit Base_Exception (const char* theMessage);
    explicit Base_Exception (const std::string& theMessage);
    ~Base_Exception() override;

    //! The message, UTF-8.
    const char* What() const noexcept { return myMessage.c_str(); }
    const char* what() const noexcept override { return myMessage.c_str(); }

private:
    std::string myMessage;
};

}

#endif
